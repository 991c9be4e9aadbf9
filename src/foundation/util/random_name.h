#pragma once

#include <array>
#include <string>
#include <string_view>

// The names a new account gets when its sign-in brings none.
namespace RandomName {

inline constexpr size_t kCount = 139;

const std::array<std::string_view, kCount>& Names();
// One of the names, drawn evenly; an empty entry gives the fifth instead.
std::string GetName();

}  // namespace RandomName
