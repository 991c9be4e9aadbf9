#pragma once

#include "engine/reflect/enum.h"

// The ladder that heroes, gear, stones and skins share. The numbered steps lie between two main ones.
GV_ENUM(ItemRarity, Common, UnCommon, Rare, Epic, Epic_1, Epic_2, Legendary, Legendary_1, Legendary_2, Legendary_3,
        Mythical, Exalted);
