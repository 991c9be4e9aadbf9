#pragma once

#include <string>
#include <string_view>

#include "engine/core/color.h"

enum class ItemRarity;
enum class MissionDifficulty;

namespace MyUtils {

// "RGB", "RGBA", "RRGGBB" or "RRGGBBAA", with or without a '#' in front. Anything else gives white.
Color ParseColor(std::string_view code);

Color GetDifficultColor(MissionDifficulty difficulty);

// A price is white whether or not the player can afford it.
Color GetPriceColor(bool isOk);
std::string GetPriceColorCode(bool isOk);
// The value inside a colour tag, for a label.
std::string FormatPriceColor(std::string_view value, bool isOk);
std::string FormatPriceColor(int value, bool isOk);

}  // namespace MyUtils

namespace GameUtils {

Color GetColorFromHex(std::string_view code);

// A number that is no rarity gives slate grey and no label.
std::string GetHexColorQuality(int rarity);
std::string GetShortTextQuality(int rarity);
Color GetColorOfQuality(int rarity);
Color GetColorOfQuality(ItemRarity rarity);
Color GetColorOfHeroRarity(int rarity);
Color GetColorOfHeroRarity(ItemRarity rarity);

}  // namespace GameUtils
