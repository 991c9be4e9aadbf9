#include "foundation/text/number_format.h"

#include <fmt/core.h>

#include "engine/core/math.h"
#include "foundation/util/string_utils.h"
#include "foundation/util/time_utils.h"

namespace {

// For a thousand, a million and so on, as far as a float goes.
constexpr std::array kSuffixes = {"K", "M", "B", "T", "AA", "BB", "CC", "DD", "EE", "FF", "GG", "HH"};

constexpr int kMostEnemiesShown = 990;

struct Abbreviation {
    float threshold;
    float divisor;
    const char* suffix;
};
constexpr Abbreviation kAbbreviations[] = {{1e9f, 1e9f, "B"}, {1e6f, 1e6f, "M"}, {1e5f, 1e3f, "K"}};

}  // namespace

namespace NumberHelper {

std::string GetNumberOptimized(int number) {
    return number >= 0 && number <= 999 ? std::to_string(number) : "";
}

std::string FormatNumber(float number, bool roundNumber) {
    if (!std::isfinite(number)) return "";
    const float size = std::abs(roundNumber ? std::nearbyint(number) : std::floor(number));
    if (size < 1000) return GetNumberOptimized(TruncateToInt(size));

    const auto unit = [](size_t step) { return static_cast<float>(std::pow(1000.0, step + 1)); };
    size_t step = 0;
    while (step + 1 < kSuffixes.size() && size >= unit(step + 1)) ++step;
    const float scaled = size / unit(step);
    const float whole = std::floor(scaled);
    return fmt::format("{}{}.{:02} {}", number < 0 ? "-" : "", TruncateToInt(whole), FloorToInt((scaled - whole) * 100),
                       kSuffixes[step]);
}

std::string FormatNumberToTime(float seconds) {
    return MyUtils::ConvertSecondsToTime(std::min(seconds, 3600.0f));
}

std::string FormatEnemiesNumber(int count) {
    return "Enemies: " + GetNumberOptimized(std::min(count, kMostEnemiesShown)) +
           (count >= kMostEnemiesShown ? "+" : "");
}

std::string FormatFPSNumber(int current, int target) {
    return GetNumberOptimized(current) + "/" + GetNumberOptimized(target);
}

}  // namespace NumberHelper

std::string AbbrevationUtils::AbbreviateNumber(double number) {
    for (const auto& [threshold, divisor, suffix] : kAbbreviations) {
        if (std::abs(number) >= threshold) return StringUtils::ToText(std::floor(number / divisor)) + suffix;
    }
    return StringUtils::ToText(static_cast<float>(number));
}
