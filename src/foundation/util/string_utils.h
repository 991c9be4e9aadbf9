#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Name codes are ASCII, so nothing here asks the locale: a byte outside ASCII always stands for itself.
namespace StringUtils {

constexpr char ToLowerFastIfAlphabet(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
}
constexpr char ToUpperFastIfAlphabet(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
}

namespace detail {
// Blanks, control characters, quotes and the backslash read as '-'.
template <char (*Letter)(char)>
constexpr std::array<char, 128> kCaseTable = [] {
    std::array<char, 128> table{};
    for (int c = 0; c < 128; ++c) {
        const bool dash = c <= ' ' || c == '"' || c == '\'' || c == '\\' || c == 127;
        table[c] = dash ? '-' : Letter(static_cast<char>(c));
    }
    return table;
}();
}  // namespace detail

// As above, but blanks, control characters, quotes and the backslash become '-'.
constexpr char ToLowerFastAlphabet(char c) {
    return static_cast<unsigned char>(c) < 128 ? detail::kCaseTable<ToLowerFastIfAlphabet>[c] : c;
}
constexpr char ToUpperFastAlphabet(char c) {
    return static_cast<unsigned char>(c) < 128 ? detail::kCaseTable<ToUpperFastIfAlphabet>[c] : c;
}

// Ignoring case compares through ToLowerFastAlphabet, so "a b" then equals "A-B".
bool CompareStringAlphabet(std::string_view a, std::string_view b, bool ignoreCase = false);

std::string ToLower(std::string_view text);
// A text beyond ASCII, which only a translation or a player's name holds, is capitalised as StringCase::ToCapitals
// does, so that a title reads "CONEXÃO" in capitals.
std::string ToUpper(std::string_view text);
std::string_view Trim(std::string_view text);
// Empty pieces are kept, so an empty text gives one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
// Replaces every occurrence.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

// The whole text must be the number, apart from blanks around it.
std::optional<int> TryParseInt(std::string_view text);
std::optional<int64_t> TryParseInt64(std::string_view text);
// Commas may group the thousands.
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);

// A number as players read it. A float shows seven significant digits, so that 0.3f * 100 reads "30".
std::string ToText(float value);
std::string ToText(double value);
inline std::string ToText(std::string_view text) {
    return std::string(text);
}
std::string ToText(std::integral auto value) {
    return std::to_string(value);
}

std::string FormatTexts(std::string_view pattern, const std::vector<std::string>& values);
// Fills "{0}", "{1}" and so on in a pattern known only at run time, such as a translation. Other braces stay.
template <class... Values>
std::string Format(std::string_view pattern, const Values&... values) {
    return FormatTexts(pattern, {ToText(values)...});
}

}  // namespace StringUtils

// Capitals for display, in any alphabet. Texts are UTF-8.
namespace StringCase {

std::string FirstCharToUpper(std::string_view text);
std::string ToCapitals(std::string_view text);

}  // namespace StringCase

namespace MyUtils {

// Eight random letters and digits.
std::string RandomName();

}  // namespace MyUtils
