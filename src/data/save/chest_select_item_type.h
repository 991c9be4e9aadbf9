#pragma once

#include "engine/reflect/enum.h"

// What a chest of choice lets the player pick.
GV_ENUM(ChestSelectItemType, Equipment, AlchemyStone);
