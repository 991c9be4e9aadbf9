/*
 * Trims, splits and compares text without copying it; the views returned point into the caller's
 * text and must not outlive it.
 */
#include "engine/reflect/source_text.h"

#include <algorithm>
#include <cctype>

namespace Reflection {

std::string_view TrimBlanks(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return "";
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string_view> SplitArguments(std::string_view list) {
    std::vector<std::string_view> arguments;
    size_t start = 0;
    int depth = 0;
    for (size_t i = 0; i <= list.size(); ++i) {
        // A comma imagined at the end closes the last argument: "x, F(a, b)," gives "x" and "F(a,
        // b)".
        const char c = i < list.size() ? list[i] : ',';
        depth += (c == '(') - (c == ')');
        if (c != ',' || depth > 0) continue;
        const std::string_view argument = TrimBlanks(list.substr(start, i - start));
        if (!argument.empty()) arguments.push_back(argument);
        start = i + 1;
    }
    return arguments;
}

// tolower is undefined for a negative char, hence the unsigned parameters.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace Reflection
