#pragma once

#include "engine/reflect/enum.h"

// The kinds of pickup. Meat heals, and a Chest spins the perk wheel.
GV_ENUM(ItemDropType, Exp, Gold, Meat, Magnet, Bomb, Chest, Material, GoldChest, GoldMagnet, SeasonEventToken, Ruby,
        ItemReward);

// The experience gems, smallest first.
GV_ENUM(EXPItem, None = -1, Green, BigGreen, Blue, Yellow);

// A coin, a pile and a bag.
GV_ENUM(GoldDropType, None, Gold, Gold2, Gold3);

// One ruby, a few and a heap.
GV_ENUM(RubyDropType, None, Ruby, Ruby2, Ruby3);

// What a loot box on the map may hold.
GV_ENUM(BoxItem, None = -1, Gold, Gold2, Gold3, Magnet, Meat, Bomb, Ruby, Ruby2, Ruby3, ItemReward);
