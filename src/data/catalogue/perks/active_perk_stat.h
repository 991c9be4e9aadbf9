#pragma once

#include "engine/reflect/fields.h"

// One level of a weapon or an active skill.
struct ActivePerkStat {
    float dmgRatio = 0;  // of the hero's attack
    float knockback = 0;
    float duration = 0;
    float size = 0;
    float speed = 0;
    float cooldown = 0;
    int projectileCount = 0;
    int pierceCount = 0;
    float hpRatio = 0;
    float range = 0;

    GV_FIELDS(dmgRatio, knockback, duration, size, speed, cooldown, projectileCount, pierceCount, hpRatio, range);
};
