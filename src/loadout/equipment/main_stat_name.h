#pragma once

#include <string>
#include <string_view>

// The short name of an item's main stat ("hp", "atk"), in capitals, as the merge and upgrade results head its value.
std::string MainStatName(std::string_view stat);
