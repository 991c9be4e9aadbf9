#pragma once

#include "engine/reflect/enum.h"

namespace ItemInGame {

// The pickups that a map's item box holds: one heals, one speeds the hero up.
GV_ENUM(ItemType, ItemHP, ItemSpeed);

}  // namespace ItemInGame
