#include "foundation/text/player_name.h"

#include <algorithm>
#include <vector>

#include "engine/render/text.h"

namespace PlayerName {

namespace {

struct Range {
    char32_t first;
    char32_t last;
};

bool InAny(char32_t code, std::initializer_list<Range> ranges) {
    return std::ranges::any_of(ranges, [code](Range range) { return code >= range.first && code <= range.last; });
}

constexpr char32_t kJoiner = 0x200d;
constexpr char32_t kBlackFlag = 0x1f3f4;

bool IsTag(char32_t code) {
    return code >= 0xe0020 && code <= 0xe007f;
}

bool IsRegionalIndicator(char32_t code) {
    return code >= 0x1f1e6 && code <= 0x1f1ff;
}

bool IsSpace(char32_t code) {
    return InAny(code, {{0x09, 0x0d},
                        {0x20, 0x20},
                        {0xa0, 0xa0},
                        {0x1680, 0x1680},
                        {0x2000, 0x200a},
                        {0x202f, 0x202f},
                        {0x205f, 0x205f},
                        {0x3000, 0x3000}});
}

// Controls, and the format characters that hide or reorder text: bidi marks, embeddings, overrides and isolates,
// zero-width spaces and invisible operators. The joiner and the tags are judged by their neighbours.
bool IsHidden(char32_t code) {
    return InAny(code, {{0x00, 0x1f},
                        {0x7f, 0x9f},
                        {0xad, 0xad},
                        {0x061c, 0x061c},
                        {0x180e, 0x180e},
                        {0x200b, 0x200c},
                        {0x200e, 0x200f},
                        {0x2028, 0x202e},
                        {0x2060, 0x206f},
                        {0xfeff, 0xfeff},
                        {0xfff9, 0xfffb},
                        {0x1d173, 0x1d17a},
                        {0xe0000, 0xe001f}});
}

// What a joiner may stand between.
bool IsEmoji(char32_t code) {
    return InAny(code, {{0xa9, 0xa9},
                        {0xae, 0xae},
                        {0x203c, 0x203c},
                        {0x2049, 0x2049},
                        {0x2122, 0x2122},
                        {0x2139, 0x2139},
                        {0x2194, 0x21aa},
                        {0x231a, 0x23ff},
                        {0x24c2, 0x24c2},
                        {0x25aa, 0x27bf},
                        {0x2934, 0x2935},
                        {0x2b05, 0x2b55},
                        {0x3030, 0x3030},
                        {0x303d, 0x303d},
                        {0x3297, 0x3299},
                        {0xfe0f, 0xfe0f},
                        {0x1f000, 0x1faff}});
}

// Belongs to the character before it: accents and other combining marks, variation selectors, skin tones, tags.
bool Extends(char32_t code) {
    return InAny(code, {{0x0300, 0x036f}, {0x0483, 0x0489},   {0x0591, 0x05c7},   {0x0610, 0x061a},  {0x064b, 0x065f},
                        {0x0670, 0x0670}, {0x06d6, 0x06ed},   {0x0900, 0x0903},   {0x093a, 0x094f},  {0x0951, 0x0957},
                        {0x0962, 0x0963}, {0x0e31, 0x0e31},   {0x0e34, 0x0e3a},   {0x0e47, 0x0e4e},  {0x1160, 0x11ff},
                        {0x1ab0, 0x1aff}, {0x1dc0, 0x1dff},   {0x20d0, 0x20ff},   {0x3099, 0x309a},  {0xfe00, 0xfe0f},
                        {0xfe20, 0xfe2f}, {0x1f3fb, 0x1f3ff}, {0xe0020, 0xe007f}, {0xe0100, 0xe01ef}});
}

// Malformed sequences, surrogates and overlong forms are skipped byte by byte.
std::vector<char32_t> Decode(std::string_view text) {
    std::vector<char32_t> codes;
    for (size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const size_t length = lead < 0x80 ? 1 : lead >> 5 == 6 ? 2 : lead >> 4 == 14 ? 3 : lead >> 3 == 30 ? 4 : 0;
        char32_t code = length == 1 ? lead : length == 2 ? lead & 0x1f : length == 3 ? lead & 0x0f : lead & 0x07;
        bool whole = length > 0 && at + length <= text.size();
        for (size_t next = 1; whole && next < length; ++next) {
            const auto byte = static_cast<unsigned char>(text[at + next]);
            whole = byte >> 6 == 2;
            code = code << 6 | (byte & 0x3f);
        }
        constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
        whole = whole && code >= kLeast[length] && code <= 0x10ffff && (code < 0xd800 || code > 0xdfff);
        if (whole) codes.push_back(code);
        at += whole ? length : 1;
    }
    return codes;
}

void Encode(char32_t code, std::string& text) {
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

// What is seen: hidden characters out, spaces as single plain ones, none at either end.
std::vector<char32_t> Visible(const std::vector<char32_t>& codes) {
    std::vector<char32_t> kept;
    for (size_t at = 0; at < codes.size(); ++at) {
        const char32_t code = codes[at];
        const char32_t before = kept.empty() ? U' ' : kept.back();
        if (IsSpace(code)) {
            if (before != U' ') kept.push_back(U' ');
        } else if (code == kJoiner) {
            if (IsEmoji(before) && at + 1 < codes.size() && IsEmoji(codes[at + 1])) kept.push_back(code);
        } else if (IsTag(code)) {
            if (before == kBlackFlag || IsTag(before)) kept.push_back(code);
        } else if (!IsHidden(code)) {
            kept.push_back(code);
        }
    }
    while (!kept.empty() && kept.back() == U' ') kept.pop_back();
    return kept;
}

// Removing a tag can join the text around it into another ("<co<b>lor=red>"), so tags go until none is left.
std::string WithoutMarkup(std::string text) {
    for (std::string plain = PlainText(text); plain != text; plain = PlainText(text)) text = std::move(plain);
    return text;
}

std::string FirstCharacters(const std::vector<char32_t>& codes, int count) {
    std::string text;
    int characters = 0;
    int indicators = 0;  // in a row: each two are one flag
    for (size_t at = 0; at < codes.size(); ++at) {
        const char32_t code = codes[at];
        const bool joined = at > 0 && (Extends(code) || code == kJoiner || codes[at - 1] == kJoiner);
        const bool pairs = IsRegionalIndicator(code) && indicators % 2 == 1;
        indicators = IsRegionalIndicator(code) ? indicators + 1 : 0;
        if (!joined && !pairs && characters++ == count) break;
        Encode(code, text);
    }
    return text;
}

}  // namespace

std::string Clean(std::string_view typed) {
    std::string shown;
    for (const char32_t code : Visible(Decode(typed))) Encode(code, shown);
    std::vector<char32_t> codes = Visible(Decode(WithoutMarkup(std::move(shown))));
    std::string name = FirstCharacters(codes, kMaxCharacters);
    while (name.ends_with(' ')) name.pop_back();
    return name;
}

}  // namespace PlayerName
