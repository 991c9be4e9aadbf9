/*
 * Builds short number texts for display. The NumberHelper formatters take one shared builder,
 * which is cleared for them once the table of 0 to 999 is filled, append their pieces and return a
 * copy. A formatter must therefore not call another one while its own text is unfinished.
 * AbbreviateNumber uses neither the table nor the builder.
 */
#include "foundation/text/number_format.h"

#include <array>
#include <cmath>
#include <map>

#include <fmt/core.h>

#include "engine/core/math.h"
#include "engine/core/services.h"
#include "foundation/text/locale_format.h"
#include "foundation/util/string_utils.h"

namespace {

constexpr int kCachedNumbers = 1000;
constexpr int kMostEnemiesShown = 990;
constexpr float kLongestTime = 3600;

// What formatting keeps between calls, so that a text shown every frame costs one allocation: its result.
struct NumberTexts {
    std::array<std::string, kCachedNumbers> optimizedNumberToStringArray;
    bool isInitialized = false;
    // From a power of ten, a multiple of three, to its suffix; filled when the first number is shortened.
    std::map<int, std::string_view> numExponentialTable;
    std::string builder;
};

NumberTexts& Texts() {
    return Services::Get<NumberTexts>();
}

void FillExponentialTable(std::map<int, std::string_view>& table) {
    constexpr std::array kSuffixes = {"K",  "M",  "B",  "T",  "AA", "BB", "CC", "DD", "EE", "FF", "GG", "HH",
                                      "II", "JJ", "KK", "LL", "MM", "NN", "OO", "PP", "QQ", "RR", "SS", "TT"};
    // Keys run from 3 for "K" to 72 for "TT". A finite float stays below 1e39, so its step is at
    // most 36 and the lookup in FormatNumber finds an entry.
    for (size_t i = 0; i < kSuffixes.size(); ++i) table.emplace(3 * static_cast<int>(i + 1), kSuffixes[i]);
}

// The cached text of a number from 0 to 999, else its own.
void AppendNumber(std::string& builder, int number) {
    if (number >= 0 && number < kCachedNumbers) {
        builder += Texts().optimizedNumberToStringArray[number];
    } else {
        builder += std::to_string(number);
    }
}

// Pads 0 to 9, so 5 gives "05". The number must not be negative, or the zero would stand before
// its sign.
void AppendTwoDigits(std::string& builder, int number) {
    if (number <= 9) builder += NumberHelper::zeroString;
    AppendNumber(builder, number);
}

// A fresh builder for one call.
std::string& Builder() {
    NumberHelper::InitializeToString();
    std::string& builder = Texts().builder;
    builder.clear();
    return builder;
}

struct Abbreviation {
    double threshold;
    double divisor;
    const char* suffix;
};
// By threshold. There is no "K" below a hundred thousand, so that a menu still shows 12345 in full.
constexpr Abbreviation abbrevations[] = {{1e5, 1e3, "K"}, {1e6, 1e6, "M"}, {1e9, 1e9, "B"}};

}  // namespace

namespace NumberHelper {

void InitializeToString() {
    NumberTexts& texts = Texts();
    if (texts.isInitialized) return;
    for (int i = 0; i < kCachedNumbers; ++i) texts.optimizedNumberToStringArray[i] = std::to_string(i);
    texts.isInitialized = true;
}

std::string GetNumberOptimized(int number) {
    InitializeToString();
    return number >= 0 && number < kCachedNumbers ? Texts().optimizedNumberToStringArray[number] : "";
}

// The sign is removed after rounding: without `roundNumber`, -1234.5 is floored to -1235 and then
// shown as "-1.23 K".
std::string FormatNumber(float num, bool roundNumber) {
    // Infinity and NaN have no whole-number form, so they stop here, before the conversions to
    // int.
    if (!std::isfinite(num)) return "";
    std::string& builder = Builder();
    // The default rounding mode takes halves to the even neighbour.
    const float size = std::abs(roundNumber ? std::nearbyint(num) : std::floor(num));
    // Zero is set apart because its logarithm is minus infinity.
    const int exponent = size == 0 ? 0 : FloorToInt(std::log10(size));
    if (exponent < 3) {
        AppendNumber(builder, TruncateToInt(size));
        return builder;
    }

    std::map<int, std::string_view>& suffixes = Texts().numExponentialTable;
    if (suffixes.empty()) FillExponentialTable(suffixes);
    // Rounds the exponent down to a multiple of three: 12345 has exponent 4 and step 3, so it
    // scales to 12.345, giving mantissa 12 and decimals 34.
    const int step = exponent - exponent % 3;
    const float scaled = size / std::pow(10.0f, static_cast<float>(step));
    const int mantissa = FloorToInt(scaled);
    const int decimals = FloorToInt((scaled - static_cast<float>(mantissa)) * 100);

    if (num < 0) builder += dashString;
    AppendNumber(builder, mantissa);
    if (mantissa < 1000) {
        builder += LocaleFormat::DecimalMark();
        // The padding keeps the decimals' place: 1062 reads "1.06 K", not "1.6 K".
        AppendTwoDigits(builder, decimals);
    }
    builder += whiteSpaceString;
    builder += suffixes[step];
    return builder;
}

std::string FormatNumberToTime(float num) {
    std::string& builder = Builder();
    // A negative time reads "00:00". The upper limit of 3600 gives 60 minutes and 0 seconds, and
    // fractions are cut, so 59.9 reads "00:59".
    const float seconds = std::clamp(num, 0.0f, kLongestTime);
    AppendTwoDigits(builder, FloorToInt(seconds / 60));
    builder += twoDotsString;
    AppendTwoDigits(builder, FloorToInt(std::fmod(seconds, 60.0f)));
    return builder;
}

std::string FormatEnemiesNumber(int num) {
    std::string& builder = Builder();
    builder += enemiesString;
    builder += twoDotsString;
    builder += whiteSpaceString;
    // 989 is the last count shown exactly; 990 already reads "990+". A negative count leaves the
    // part after the colon empty.
    if (num > kMostEnemiesShown - 1) {
        AppendNumber(builder, kMostEnemiesShown);
        builder += crossString;
    } else if (num >= 0) {
        AppendNumber(builder, num);
    }
    return builder;
}

std::string FormatFPSNumber(int current, int target) {
    std::string& builder = Builder();
    // Reads the table without touching the builder, so it can be called in the middle of a text. A
    // rate outside 0 to 999 leaves its side of the slash empty.
    builder += GetNumberOptimized(current);
    builder += slashString;
    builder += GetNumberOptimized(target);
    return builder;
}

}  // namespace NumberHelper

std::string AbbrevationUtils::AbbreviateNumber(double number) {
    // Goes from the largest threshold down, so the first match is the right one: 2500000 passes
    // "B", meets "M" and is floored to "2M". Flooring takes a negative amount away from zero:
    // -150500 gives "-151K".
    for (auto it = std::rbegin(abbrevations); it != std::rend(abbrevations); ++it) {
        if (std::abs(number) >= it->threshold)
            return StringUtils::ToText(std::floor(number / it->divisor)) + it->suffix;
    }
    return StringUtils::ToText(static_cast<float>(number));
}
