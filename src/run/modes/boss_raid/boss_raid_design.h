#pragma once

#include <vector>

#include "data/enums/map_part_type.h"
#include "engine/core/shared.h"
#include "engine/reflect/fields.h"

// The boss raid's template as it is written in assets/levels/Event/BossRaid/MapBossRaid.json: the world it plays in,
// the map designs a raid may be drawn on, how many bosses a run fights and how many copies of each come at once.
struct BossRaidDesign {
    int world = 1;
    std::vector<MapPartType> map_designs;
    int bosses = 5;
    int copies = 1;

    GV_FIELDS(world, map_designs, bosses, copies);
};

// The design shipped under that name in levels/Event/BossRaid/, or none when it is missing or cannot be read.
Shared<BossRaidDesign> LoadBossRaidDesign(std::string_view name);
