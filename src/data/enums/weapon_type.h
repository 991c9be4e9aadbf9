#pragma once

#include "engine/reflect/enum.h"

// Each name is a weapon's name code and the name of its perk.
GV_ENUM(WeaponType, Crossbow, MagicStaff, OldSword, IronMace, SwordOfLight, ShadowBlade, DemonScythe, PumpkinBomb,
        FrostStaff, CandyFrenzy, DragonBuster, Firecracker);

// How the hero holds and swings a weapon.
GV_ENUM(WeaponPoseType, gun1 = 1, gun2, melee_1, melee_2, melee_3, gun3);

// The colour of a shot; each name is also the animation of the impact that shows it.
GV_ENUM(BulletColor, orange, green, blue, pink, purple, yellow, turquoise, red, blue_yellow, pink_yellow, purple_blue,
        turquoise_pink);
