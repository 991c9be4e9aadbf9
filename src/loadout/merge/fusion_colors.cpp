/*
 * Turns a rarity number into the colour words of the merge animations, either step by step or
 * grouped into broad families. The functions keep no state, and a rarity that none of their cases
 * names comes out as "green".
 */
#include "loadout/merge/fusion_colors.h"

#include "data/enums/item_rarity.h"

namespace FusionColors {

std::string GetColorName(int rarity) {
    switch (static_cast<ItemRarity>(rarity)) {
        case ItemRarity::Rare:
            return "blue";
        case ItemRarity::Epic:
            return "purple";
        case ItemRarity::Epic_1:
            return "purple_1";
        case ItemRarity::Epic_2:
            return "purple_2";
        case ItemRarity::Legendary:
            return "orange";
        case ItemRarity::Legendary_1:
            return "orange_1";
        // Legendary_3 has no word of its own and shares the one of Legendary_2.
        case ItemRarity::Legendary_2:
        case ItemRarity::Legendary_3:
            return "orange_2";
        case ItemRarity::Mythical:
        case ItemRarity::Exalted:
            return "red";
        default:
            return "green";
    }
}

// The tests run from the highest rarity down and rest on the enum's numeric order, so a new rarity
// must be placed with care. Epic_2 fails the first two and gives "purple", where GetColorName
// gives "purple_2".
std::string IdleBase(int rarity) {
    if (rarity >= static_cast<int>(ItemRarity::Mythical)) return "red";
    if (rarity >= static_cast<int>(ItemRarity::Legendary)) return "orange";
    if (rarity >= static_cast<int>(ItemRarity::Epic)) return "purple";
    if (rarity == static_cast<int>(ItemRarity::Rare)) return "blue";
    return "green";
}

std::string Burst(int highestRarity) {
    if (highestRarity >= static_cast<int>(ItemRarity::Epic)) return "purple";
    if (highestRarity == static_cast<int>(ItemRarity::Rare)) return "blue";
    return "green";
}

}  // namespace FusionColors
