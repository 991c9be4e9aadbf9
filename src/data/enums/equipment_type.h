#pragma once

#include "engine/reflect/enum.h"

// What an item is. The names are also the keys of formulas and of material counts.
GV_ENUM(EquipmentType, weapon = 1, helmet, gloves, armor, belt, boots, atk_alchemy_stone, hp_alchemy_stone);

// Where the loadout holds an item.
GV_ENUM(EquipmentSlot, weapon = 1, helmet, gloves, armor, belt, boots, atk_alchemy_1, atk_alchemy_2, atk_alchemy_3,
        hp_alchemy_1, hp_alchemy_2, hp_alchemy_3);

// Where the stone screens show a stone.
GV_ENUM(AlchemySlotType, ATK_Slot_1, ATK_Slot_2, ATK_Slot_3, HP_Slot_1, HP_Slot_2, HP_Slot_3);

GV_ENUM(EquipmentSortType, ERarity, ESlot, ELevel);

GV_ENUM(GearType, Weapon, Helmet, Gloves, Armor, Bag, Belt, Boots);
