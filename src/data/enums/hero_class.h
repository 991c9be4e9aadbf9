/*
 * Numbers hero classes and heroes, each from 0, with Ship apart at 10000.
 */
#pragma once

#include "engine/reflect/enum.h"

GV_ENUM(HeroClass, None = -1, Tanker, Hitman, Sniper, Assault, Merc, Ship = 10000);

GV_ENUM(HeroNameCode, Knight, PirateKing, Witch, Ninja, Vampire, Santa, Yeti, LionDancer);
