#pragma once

#include <string_view>
#include <vector>

// Takes apart the argument lists that GV_ENUM and GV_FIELDS keep as text.
namespace Reflection {

std::string_view TrimBlanks(std::string_view text);

// Splits at the commas outside brackets. A trailing comma adds nothing.
std::vector<std::string_view> SplitArguments(std::string_view list);

bool SameIgnoringCase(std::string_view a, std::string_view b);

}  // namespace Reflection
