#pragma once

#include <string>
#include <vector>

#include "engine/reflect/fields.h"

struct TrapRateConfig {
    std::string trap_type;  // a TrapType name
    float rate = 0;

    GV_FIELDS(trap_type, rate);
};

// How a world scatters traps around the hero.
struct TrapSpawnConfig {
    int traps_per_spawn = 3;
    float trap_spawn_interval = 20;
    float trap_spawn_distance_min = 0;
    float trap_spawn_distance_max = 2;
    std::vector<TrapRateConfig> trap_rate;

    GV_FIELDS(traps_per_spawn, trap_spawn_interval, trap_spawn_distance_min, trap_spawn_distance_max, trap_rate);
};
