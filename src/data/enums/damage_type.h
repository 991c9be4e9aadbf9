#pragma once

#include "engine/reflect/enum.h"

// How a hit was delivered.
GV_ENUM(DamType, Default = -1, Bullet, Melee, Electric, Laser, Burn, Chasm, Poison, AOE);

// What a hit leaves on its target. The name is the key of the damage-over-time template.
GV_ENUM(DamEffect, None, Fire, Ice, Poison, Electric, Normal, SmallElectric, Firework, Bleed);

GV_ENUM(DamTypeByRange, Direct, AOE);
