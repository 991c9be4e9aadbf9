/*
 * Turns a typed name into one fit for labels, and a stored one into what is shown. Clean works in
 * code points to filter characters and in encoded text to remove markup, then cuts the result to
 * length. The filter, Visible, decides on a character by its kind and by its neighbours, so the
 * order of its tests matters.
 */
#include "foundation/text/player_name.h"

#include <algorithm>
#include <initializer_list>

#include "engine/core/characters.h"
#include "engine/render/text.h"
#include "foundation/text/language_utils.h"

namespace PlayerName {

namespace {

// Both ends are included.
struct Range {
    char32_t first;
    char32_t last;
};

bool InAny(char32_t code, std::initializer_list<Range> ranges) {
    return std::ranges::any_of(ranges, [code](Range range) { return code >= range.first && code <= range.last; });
}

constexpr char32_t kJoiner = 0x200d;
constexpr char32_t kBlackFlag = 0x1f3f4;

// Tag characters spell out a regional flag after a black flag and have no shape of their own. The
// last, 0xe007f, ends such a sequence.
bool IsTag(char32_t code) {
    return code >= 0xe0020 && code <= 0xe007f;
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

// What is seen: hidden characters out, spaces as single plain ones, none at either end.
std::u32string Visible(std::u32string_view codes) {
    // `before` is the last character kept, not the last one read, so a hidden character between
    // two spaces does not let both through. It starts as a space, which drops leading ones.
    std::u32string kept;
    for (size_t at = 0; at < codes.size(); ++at) {
        const char32_t code = codes[at];
        const char32_t before = kept.empty() ? U' ' : kept.back();
        // Spaces are tested before hidden characters because tabs and line breaks are in both
        // tables: a line break between two words becomes a space instead of joining them.
        if (IsSpace(code)) {
            if (before != U' ') kept += U' ';
        } else if (code == kJoiner) {
            // Looks back at what was kept but ahead at the raw input, so of two joiners in a row
            // between emoji, the second stays.
            if (IsEmoji(before) && at + 1 < codes.size() && IsEmoji(codes[at + 1])) kept += code;
        } else if (IsTag(code)) {
            // A kept tag admits the next one, so a run survives if it began at a black flag;
            // elsewhere its first tag is dropped, and the rest follow.
            if (before == kBlackFlag || IsTag(before)) kept += code;
        } else if (!IsHidden(code)) {
            kept += code;
        }
    }
    while (!kept.empty() && kept.back() == U' ') kept.pop_back();
    return kept;
}

// Removing a tag can join the text around it into another ("<co<b>lor=red>"), so tags go until none is left.
std::string WithoutMarkup(std::string text) {
    // `plain` is moved from in the body, then assigned anew before the next comparison.
    for (std::string plain = PlainText(text); plain != text; plain = PlainText(text)) text = std::move(plain);
    return text;
}

}  // namespace

std::string Clean(std::string_view typed) {
    const std::string shown = WithoutMarkup(Characters::Encode(Visible(Characters::Decode(typed))));
    // Removing markup can bring spaces together, as in "a <b> c", so the filter runs again. It
    // does so before the cut, so that dropped characters use up none of the length. The cut may
    // still fall right after a space, which is trimmed below.
    std::string name = Characters::First(Characters::Encode(Visible(Characters::Decode(shown))), kMaxCharacters);
    while (name.ends_with(' ')) name.pop_back();
    return name;
}

std::string Shown(std::string_view stored) {
    // The match is exact: "Guest" is translated, while "Guest1" is returned as stored.
    if (stored != kDefaultName) return std::string(stored);
    return LanguageUtils::GetLocalizeString("guest", kDefaultName, LanguageCategory::Common);
}

}  // namespace PlayerName
