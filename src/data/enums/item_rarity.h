#pragma once

#include "engine/reflect/enum.h"

// The ladder that heroes, gear, stones and skins share. The numbered steps lie between two main ones.
GV_ENUM(ItemRarity, Common, UnCommon, Rare, Epic, Epic_1, Epic_2, Legendary, Legendary_1, Legendary_2, Legendary_3,
        Mythical, Exalted);

// The main rarity that a numbered step belongs to: Epic for Epic_2.
constexpr ItemRarity MainRarity(ItemRarity rarity) {
    if (rarity >= ItemRarity::Epic && rarity <= ItemRarity::Epic_2) return ItemRarity::Epic;
    if (rarity >= ItemRarity::Legendary && rarity <= ItemRarity::Legendary_3) return ItemRarity::Legendary;
    return rarity;
}

inline constexpr int kMaxSubRarity = 20;
