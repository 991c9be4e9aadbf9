/*
 * Groups enemy health and damage multipliers by rank for one round, where the default of 1 leaves
 * a value unchanged.
 */
#pragma once

#include "engine/reflect/fields.h"

struct WaveDifficultyConfig {
    float hp_scale = 1;
    float dmg_melee_scale = 1;
    float dmg_shoot_scale = 1;

    GV_FIELDS(hp_scale, dmg_melee_scale, dmg_shoot_scale);
};

// One round's enemy multipliers, by rank.
struct RoundDifficultyConfig {
    WaveDifficultyConfig mob_config;
    WaveDifficultyConfig miniboss_config;
    WaveDifficultyConfig boss_config;

    GV_FIELDS(mob_config, miniboss_config, boss_config);
};
