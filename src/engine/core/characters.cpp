/*
 * Counts and cuts UTF-8 text by decoding all of it into code points, looking for boundaries by
 * index, and encoding the kept front part again. StartsCharacter alone decides where a boundary
 * lies, so counting, keeping and dropping agree with each other. Decoding drops malformed bytes,
 * so a cut text can also lack bytes from the part it keeps.
 */
#include "engine/core/characters.h"

#include <algorithm>
#include <initializer_list>

namespace Characters {

namespace {

constexpr char32_t kJoiner = 0x200d;

struct Range {
    char32_t first;
    char32_t last;
};

bool IsRegionalIndicator(char32_t code) {
    return code >= 0x1f1e6 && code <= 0x1f1ff;
}

// Belongs to the character before it: accents and other combining marks, variation selectors, skin tones, tags.
bool Extends(char32_t code) {
    constexpr Range kExtending[] = {{0x0300, 0x036f}, {0x0483, 0x0489},   {0x0591, 0x05c7},   {0x0610, 0x061a},
                                    {0x064b, 0x065f}, {0x0670, 0x0670},   {0x06d6, 0x06ed},   {0x0900, 0x0903},
                                    {0x093a, 0x094f}, {0x0951, 0x0957},   {0x0962, 0x0963},   {0x0e31, 0x0e31},
                                    {0x0e34, 0x0e3a}, {0x0e47, 0x0e4e},   {0x1160, 0x11ff},   {0x1ab0, 0x1aff},
                                    {0x1dc0, 0x1dff}, {0x20d0, 0x20ff},   {0x3099, 0x309a},   {0xfe00, 0xfe0f},
                                    {0xfe20, 0xfe2f}, {0x1f3fb, 0x1f3ff}, {0xe0020, 0xe007f}, {0xe0100, 0xe01ef}};
    return std::ranges::any_of(kExtending, [code](Range range) { return code >= range.first && code <= range.last; });
}

void Append(char32_t code, std::string& text) {
    if (code < 0x80) {
        text += static_cast<char>(code);
    } else if (code < 0x800) {
        text += static_cast<char>(0xc0 | code >> 6);
        text += static_cast<char>(0x80 | (code & 0x3f));
    } else if (code < 0x10000) {
        text += static_cast<char>(0xe0 | code >> 12);
        text += static_cast<char>(0x80 | (code >> 6 & 0x3f));
        text += static_cast<char>(0x80 | (code & 0x3f));
    } else {
        text += static_cast<char>(0xf0 | code >> 18);
        text += static_cast<char>(0x80 | (code >> 12 & 0x3f));
        text += static_cast<char>(0x80 | (code >> 6 & 0x3f));
        text += static_cast<char>(0x80 | (code & 0x3f));
    }
}

}  // namespace

std::u32string Decode(std::string_view text) {
    std::u32string codes;
    for (size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        // The high bits of the lead give the length: 0xc3 >> 5 is 6, so two bytes. A stray
        // continuation byte such as 0xa9 matches nothing and gets 0.
        const size_t length = lead < 0x80 ? 1 : lead >> 5 == 6 ? 2 : lead >> 4 == 14 ? 3 : lead >> 3 == 30 ? 4 : 0;
        char32_t code = length == 1 ? lead : length == 2 ? lead & 0x1f : length == 3 ? lead & 0x0f : lead & 0x07;
        // Checked ahead of the loop, which would otherwise read past the end when a sequence is
        // cut short.
        bool whole = length > 0 && at + length <= text.size();
        for (size_t next = 1; whole && next < length; ++next) {
            const auto byte = static_cast<unsigned char>(text[at + next]);
            whole = byte >> 6 == 2;
            code = code << 6 | (byte & 0x3f);
        }
        // The smallest code that needs each length: 0xc0 0x80 decodes to 0, below 0x80, and is
        // refused as overlong.
        constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
        whole = whole && code >= kLeast[length] && code <= 0x10ffff && (code < 0xd800 || code > 0xdfff);
        if (whole) codes += code;
        // After a failure only one byte is passed, so the A in 0xe2 0x41 is still found.
        at += whole ? length : 1;
    }
    return codes;
}

std::string Encode(std::u32string_view codes) {
    std::string text;
    for (const char32_t code : codes) Append(code, text);
    return text;
}

bool StartsCharacter(std::u32string_view codes, size_t at) {
    // Comes before any read of `codes`, so a leading accent starts a character too. Other
    // positions must be below the size.
    if (at == 0) return true;
    if (Extends(codes[at]) || codes[at] == kJoiner || codes[at - 1] == kJoiner) return false;
    if (!IsRegionalIndicator(codes[at])) return true;
    // Indicators pair into flags: this one starts a flag after an even number of them.
    size_t before = 0;
    while (before < at && IsRegionalIndicator(codes[at - 1 - before])) ++before;
    // Of three indicators in a row, the third has two before it and starts a flag; the second has
    // one and does not.
    return before % 2 == 0;
}

size_t Count(std::string_view text) {
    const std::u32string codes = Decode(text);
    size_t count = 0;
    for (size_t at = 0; at < codes.size(); ++at) count += StartsCharacter(codes, at);
    return count;
}

std::string First(std::string_view text, size_t count) {
    const std::u32string codes = Decode(text);
    size_t at = 0;
    for (size_t characters = 0; at < codes.size(); ++at) {
        // The number rises only at starts, so a `count` of 2 stops at the third start, past the
        // second character's marks. Shorter text is kept whole.
        if (StartsCharacter(codes, at) && characters++ == count) break;
    }
    return Encode(std::u32string_view(codes).substr(0, at));
}

std::string WithoutLast(std::string_view text) {
    const std::u32string codes = Decode(text);
    if (codes.empty()) return {};
    // Walks back over marks to the start: for e plus an accent, from 1 to 0, which leaves nothing.
    size_t start = codes.size() - 1;
    while (start > 0 && !StartsCharacter(codes, start)) --start;
    return Encode(std::u32string_view(codes).substr(0, start));
}

}  // namespace Characters
