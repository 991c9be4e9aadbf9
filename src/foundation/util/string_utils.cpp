/*
 * Changes case, trims, splits, joins and replaces text, reads numbers from it and fills patterns.
 * The number readers share ParseWhole, which trims first and reports failure as an empty optional,
 * and FormatTexts uses it too, for the index between braces. The work is done byte by byte, except
 * that ToUpper hands a text beyond ASCII to StringCase.
 */
#include "foundation/util/string_utils.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "engine/core/random.h"

namespace {

std::string Mapped(std::string_view text, char (*map)(char)) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), map);
    return result;
}

// Reads a number only if it takes up the whole trimmed text: "12a", an empty text and a value out
// of range for the type give nullopt.
template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    text = StringUtils::Trim(text);
    // from_chars takes no leading plus, so one is removed. In "+-5" it stays, so that the text
    // fails instead of reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The finite test turns away "inf" and "nan", which from_chars accepts for floating types.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

namespace StringUtils {

bool CompareStringAlphabet(std::string_view a, std::string_view b, bool ignoreCase) {
    if (a.size() != b.size()) return false;
    if (!ignoreCase) return a == b;
    for (size_t i = 0; i < a.size(); ++i) {
        if (ToLowerFastAlphabet(a[i]) != ToLowerFastAlphabet(b[i])) return false;
    }
    return true;
}

std::string ToLower(std::string_view text) {
    return Mapped(text, ToLowerFastIfAlphabet);
}

std::string ToUpper(std::string_view text) {
    // Plain char may be signed, and a byte beyond ASCII would then be negative and fail the
    // comparison without the cast.
    if (std::ranges::any_of(text, [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
        return StringCase::ToCapitals(text);
    return Mapped(text, ToUpperFastIfAlphabet);
}

// The result is a view into `text`, so it must not outlive the caller's characters.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\f\v";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return "";
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // Each round drops the piece and its separator, and what is left at the end is the last piece:
    // "a,,b" gives "a", "" and "b", and "a," ends with an empty one.
    for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        pieces.emplace_back(text.substr(0, end));
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    return fmt::format("{}", fmt::join(pieces, separator));
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at the front forever, so it leaves the text unchanged.
    // Replaced parts are not searched again: "aaa" with "aa" to "a" gives "aa".
    for (size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::optional<int> TryParseInt(std::string_view text) {
    return ParseWhole<int>(text);
}

std::optional<int64_t> TryParseInt64(std::string_view text) {
    return ParseWhole<int64_t>(text);
}

std::optional<float> TryParseFloat(std::string_view text) {
    // Commas are dropped wherever they stand, so "1,234.5" reads 1234.5 and "1,5" reads 15.
    return ParseWhole<float>(Replace(text, ",", ""));
}

std::optional<double> TryParseDouble(std::string_view text) {
    return ParseWhole<double>(Replace(text, ",", ""));
}

// Adding zero turns a negative zero into a plain one.
std::string ToText(float value) {
    // From eight whole digits on, G changes to an exponent: 12345678 reads "1.234568E+07".
    return fmt::format("{:.7G}", value + 0.0f);
}

std::string ToText(double value) {
    return fmt::format("{:.15G}", value + 0.0);
}

// Goes through the pattern once and does not search the inserted values, so a value that itself
// contains "{1}" appears as it is.
std::string FormatTexts(std::string_view pattern, const std::vector<std::string>& values) {
    std::string result;
    while (!pattern.empty()) {
        const size_t close = pattern.front() == '{' ? pattern.find('}') : std::string_view::npos;
        // For "{12}" the closing brace is at 3, so two characters are parsed. The unsigned type
        // refuses "{-1}".
        const auto index =
            close == std::string_view::npos ? std::nullopt : ParseWhole<size_t>(pattern.substr(1, close - 1));
        if (index && *index < values.size()) {
            result += values[*index];
            pattern.remove_prefix(close + 1);
        } else {
            // Copying just one character lets a later brace still match: "{a{0}}" keeps "{a" and
            // the last brace, and fills the "{0}" between them. An index beyond the values stays
            // as written.
            result += pattern.front();
            pattern.remove_prefix(1);
        }
    }
    return result;
}

}  // namespace StringUtils

std::string MyUtils::RandomName() {
    constexpr std::string_view kCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string name(8, ' ');
    // Characters are drawn one by one and may repeat, and nothing checks whether a name was given
    // out before.
    for (char& c : name) c = kCharacters[Random::Cosmetic().Range(0, static_cast<int>(kCharacters.size()))];
    return name;
}
