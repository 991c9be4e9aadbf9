#pragma once

#include "engine/reflect/enum.h"

// The pickups that the hero explains on first meeting them.
GV_ENUM(TutorialItem, EXP, Bomb, Magnet, HealingPotion);
