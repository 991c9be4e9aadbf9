/*
 * Holds the row type for one level of a world, with its reward ranges in a nested shared record
 * that may be null.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/shared.h"
#include "engine/reflect/fields.h"

struct RoomData {
    int core_xp_min = 0, core_xp_max = 0;
    int player_xp_min = 0, player_xp_max = 0;
    int gold_min = 0, gold_max = 0;
    int reach = 0;

    GV_FIELDS(core_xp_min, core_xp_max, player_xp_min, player_xp_max, gold_min, gold_max, reach);
};

// One numbered level of a world.
struct DBRoom {
    int id = 0;
    int version = 0;
    int worldId = 0;
    int room_number = 0;
    float ehpi = 0;   // enemy health increment
    float edmgi = 0;  // enemy damage increment
    std::string level_bucket;
    Shared<RoomData> data;
    std::vector<std::string> gachabox;

    GV_FIELDS(id, version, worldId, room_number, ehpi, edmgi, level_bucket, data, gachabox);

    // World and level number together, since level numbers repeat between worlds: world 3, level
    // 12 gives "3_12". The id column takes no part.
    std::string getId() const { return std::to_string(worldId) + "_" + std::to_string(room_number); }
};
