/*
 * Turns a tone into its colour or into the sprite of a piece drawn in that tone, both looked up in
 * one table.
 */
#include "foundation/kit/theme.h"

#include <array>

#include <fmt/core.h>

namespace kit {
namespace {

struct ToneLook {
    std::string_view name;
    uint32_t color;
};

// Rows stand in the order of Tone, whose value is the index; a tone without a row makes at()
// throw.
constexpr std::array<ToneLook, 9> kTones = {{
    {"confirm", 0x4fbf5f},
    {"info", 0x3f7fe0},
    {"reward", 0xffc83d},
    {"danger", 0xee4d5f},
    {"neutral", 0x6d7a99},
    {"magic", 0xa55eea},
    {"fire", 0xff8a3d},
    {"dark", 0x51416b},
    {"white", 0xffffff},
}};

const ToneLook& LookOf(Tone tone) {
    return kTones.at(static_cast<size_t>(tone));
}

// Reward, at index 2, with the piece "button" loads kit/button_reward.
Sprite Toned(std::string_view piece, Tone tone) {
    return Sprite::Load(fmt::format("kit/{}_{}", piece, LookOf(tone).name));
}

}  // namespace

Color ToneColor(Tone tone) {
    return Color::Hex(LookOf(tone).color);
}

Sprite ButtonSprite(Tone tone) {
    return Toned("button", tone);
}

Sprite SlotSprite(Tone tone) {
    return Toned("slot", tone);
}

Sprite RibbonSprite(Tone tone) {
    return Toned("ribbon", tone);
}

Sprite HeaderSprite(Tone tone) {
    return Toned("header", tone);
}

}  // namespace kit
