/*
 * Reads the tags of rich text one at a time. RichTag::Read looks only at the start of the text and
 * says how many bytes the tag takes, so a caller walks along by cutting off that length, or one
 * byte where there is no tag, as PlainText does. A colour tag whose value ParseColor cannot read
 * is still a tag, only without a colour.
 */
#include "engine/render/backend/rich_text.h"

#include <algorithm>
#include <charconv>

#include "engine/render/text.h"

namespace {

// The names are tuned to the game's palette: pure red or blue is hard to read on a panel.
constexpr std::pair<std::string_view, uint32_t> kColorNames[] = {
    {"white", 0xffffff},  {"black", 0x000000},   {"red", 0xee4d5f},    {"green", 0x4fbf5f}, {"blue", 0x3f7fe0},
    {"yellow", 0xffc83d}, {"orange", 0xff8a3d},  {"purple", 0xa86ce8}, {"cyan", 0x7fe8ff},  {"lime", 0x8cf25a},
    {"grey", 0x93a1c0},   {"magenta", 0xf05ad0}, {"gray", 0x93a1c0},   {"brown", 0xa8693a}};

constexpr std::string_view kIgnoredTags[] = {"b", "/b", "i", "/i", "size", "/size"};

// Only the first text is lowered, so the second must be in lower case already. Bytes are taken as
// unsigned because std::tolower does not accept negative ones.
bool SameWord(std::string_view text, std::string_view lowerCase) {
    return std::ranges::equal(text, lowerCase, [](unsigned char a, char b) { return std::tolower(a) == b; });
}

std::string_view Unquoted(std::string_view value) {
    constexpr std::string_view kWrapping = "\"' ";
    // If there is nothing but wrapping, npos is cut to the length here, and npos + 1 wraps to 0
    // below, which leaves an empty text.
    value.remove_prefix(std::min(value.find_first_not_of(kWrapping), value.size()));
    return value.substr(0, value.find_last_not_of(kWrapping) + 1);
}

}  // namespace

std::optional<RichTag> RichTag::Read(std::string_view text) {
    if (!text.starts_with('<')) return std::nullopt;
    const size_t end = text.find('>');
    if (end == text.npos) return std::nullopt;
    const std::string_view inside = text.substr(1, end - 1);
    const size_t equals = inside.find('=');
    // Without an equals sign this is all of the inside. In "<size=20>" it is "size", so ignored
    // tags may carry a value.
    const std::string_view name = inside.substr(0, equals);

    // A bare "<color>" fails this test and the ones below, and so stays ordinary text.
    if (SameWord(name, "color") && equals != inside.npos) {
        return RichTag{Kind::OpenColor, end + 1, ParseColor(Unquoted(inside.substr(equals + 1)))};
    }
    if (SameWord(name, "/color")) return RichTag{Kind::CloseColor, end + 1};
    for (const std::string_view ignored : kIgnoredTags) {
        if (SameWord(name, ignored)) return RichTag{Kind::Ignored, end + 1};
    }
    return std::nullopt;
}

std::string PlainText(std::string_view richText) {
    std::string plain;
    while (!richText.empty()) {
        const std::optional<RichTag> tag = RichTag::Read(richText);
        // Going byte by byte keeps UTF-8 whole, since '<' does not occur inside a longer
        // character.
        if (!tag) plain += richText.front();
        richText.remove_prefix(tag ? tag->length : 1);
    }
    return plain;
}

std::optional<Color> ParseColor(std::string_view text) {
    for (const auto& [name, rgb] : kColorNames) {
        if (SameWord(text, name)) return Color::Hex(rgb);
    }
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    uint32_t value = 0;
    // Every character must be a hex digit. Nine digits or more may overflow, but the switch
    // refuses those lengths, as it does a lone "#".
    if (std::from_chars(text.data(), text.data() + text.size(), value, 16).ptr != text.data() + text.size()) {
        return std::nullopt;
    }
    switch (text.size()) {
        case 3:
            // One digit stands for two alike: in "#f80" the 8 gives 8 / 15, the same as 0x88 /
            // 255.
            return Color{(value >> 8) / 15.0f, (value >> 4 & 15) / 15.0f, (value & 15) / 15.0f};
        case 6:
            return Color::Hex(value);
        case 8:
            // The last two digits are the alpha: "#ff000080" is red at 128 / 255, about half.
            return Color::Hex(value >> 8, (value & 0xff) / 255.0f);
        default:
            return std::nullopt;
    }
}
