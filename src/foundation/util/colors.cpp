/*
 * Turns colour codes into colours and looks up the colours and short labels of rarities. The
 * rarity functions go through one bounds-checked table lookup, and the text codes they find are
 * parsed by the same ParseColor that outside callers use. The enum overloads cast to the rarity's
 * number, so the table's order must match those numbers.
 */
#include "foundation/util/colors.h"

#include <charconv>

#include "data/enums/mission_difficulty.h"

namespace {

// The two colours differ only in the Epic rows; the codes carry no '#'.
struct RarityLook {
    const char* color;
    const char* heroColor;
    const char* label;
};

// By the rarity's number.
constexpr RarityLook kRarityLooks[] = {
    {"FFFFFF", "FFFFFF", "Com"},    {"42FF00", "42FF00", "Unc"},    {"00CFFD", "00CFFD", "Rare"},
    {"FF00DC", "CD9AF4", "Epic"},   {"FF00DC", "CD9AF4", "Epic1"},  {"FF00DC", "CD9AF4", "Epic2"},
    {"FFF853", "FFF853", "Legen"},  {"FFF853", "FFF853", "Legen1"}, {"FFF853", "FFF853", "Legen2"},
    {"FFF853", "FFF853", "Legen3"}, {"FF0003", "FF0003", "Myth"},   {"0a142d", "0a142d", ""},
};
constexpr RarityLook kNoRarity{"556a75", "556a75", ""};

// The table has 12 rows, so 0 to 11 are valid, while -1 or 12 falls back to kNoRarity.
const RarityLook& LookOf(int rarity) {
    return rarity >= 0 && rarity < std::ssize(kRarityLooks) ? kRarityLooks[rarity] : kNoRarity;
}

}  // namespace

namespace MyUtils {

// Brings each form to eight digits: "F80" is doubled to "FF8800" and then gets an opaque "FF"
// alpha.
Color ParseColor(std::string_view code) {
    if (code.starts_with('#')) code.remove_prefix(1);
    std::string digits;
    for (const char digit : code) digits.append(code.size() <= 4 ? 2 : 1, digit);
    if (digits.size() == 6) digits += "FF";

    uint32_t rgba = 0;
    const char* const end = digits.data() + digits.size();
    // Parsing stops at the first character that is no hex digit, so reaching the end proves that
    // all eight were read. Eight digits also always fit into 32 bits.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end) return Color::White();
    // The upper 24 bits are the colour and the low byte the alpha: 0x80 becomes about 0.5.
    return Color::Hex(rgba >> 8, (rgba & 0xff) / 255.0f);
}

Color GetDifficultColor(MissionDifficulty difficulty) {
    if (difficulty == MissionDifficulty::Hard) return Color::Hex(0xD62E26);
    return Color::Hex(difficulty == MissionDifficulty::Normal ? 0xE9D038 : 0x50AE3E);
}

Color GetPriceColor(bool isOk) {
    return ParseColor(GetPriceColorCode(isOk));
}

std::string GetPriceColorCode(bool) {
    return "FFFFFF";
}

std::string FormatPriceColor(std::string_view value, bool isOk) {
    // The '#' is added here because the code comes without one.
    return fmt::format("<color='#{}'>{}</color>", GetPriceColorCode(isOk), value);
}

std::string FormatPriceColor(int value, bool isOk) {
    return FormatPriceColor(std::to_string(value), isOk);
}

}  // namespace MyUtils

namespace GameUtils {

Color GetColorFromHex(std::string_view code) {
    return MyUtils::ParseColor(code);
}

std::string GetHexColorQuality(int rarity) {
    return LookOf(rarity).color;
}

std::string GetShortTextQuality(int rarity) {
    return LookOf(rarity).label;
}

Color GetColorOfQuality(int rarity) {
    return MyUtils::ParseColor(LookOf(rarity).color);
}

Color GetColorOfQuality(ItemRarity rarity) {
    return GetColorOfQuality(static_cast<int>(rarity));
}

Color GetColorOfHeroRarity(int rarity) {
    return MyUtils::ParseColor(LookOf(rarity).heroColor);
}

Color GetColorOfHeroRarity(ItemRarity rarity) {
    return GetColorOfHeroRarity(static_cast<int>(rarity));
}

}  // namespace GameUtils
