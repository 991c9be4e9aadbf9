#pragma once

#include <string>
#include <string_view>

// The rules of a name that other players see: as labels show it, with nothing that hides, reorders or colours text.
namespace PlayerName {

// Whole characters: a letter with its accents, an emoji with its skin tone and the emoji joined to it, a flag.
inline constexpr int kMaxCharacters = 16;
// What a new local player is called, and stored as, until it signs in or picks a name.
inline constexpr char kDefaultName[] = "Guest";

// Without control and format characters (bidi overrides, zero-width spaces; a joiner only between two emoji), without
// the tags that labels read as markup, with each run of spaces made one and none at either end, and cut after
// kMaxCharacters. Bytes that are not UTF-8 are dropped. Empty when nothing is left to show.
std::string Clean(std::string_view typed);

// The name as labels show it: a new player's stored default, which the backend keeps as it is, reads in the language
// shown.
std::string Shown(std::string_view stored);

}  // namespace PlayerName
