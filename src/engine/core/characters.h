#pragma once

#include <string>
#include <string_view>

// UTF-8 text as a reader counts it: in whole characters, each a letter with its accents, an emoji with its skin tone,
// variation and the emoji joined to it, or a flag. A cut between two of them never splits what the eye sees as one.
namespace Characters {

// Code points; malformed bytes, surrogates and overlong forms are skipped byte by byte.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view codes);

// Whether codes[at] begins a whole character rather than belonging to the one before it.
bool StartsCharacter(std::u32string_view codes, size_t at);

size_t Count(std::string_view text);
// The first `count` whole characters.
std::string First(std::string_view text, size_t count);
// Without its last whole character.
std::string WithoutLast(std::string_view text);

}  // namespace Characters
