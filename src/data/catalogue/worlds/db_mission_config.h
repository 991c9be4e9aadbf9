#pragma once

#include <string>

#include "engine/core/shared.h"
#include "engine/reflect/fields.h"

struct MissionData {
    int drop_gold = 0;

    GV_FIELDS(drop_gold);
};

// One mission of a world, with what it asks of the player.
struct DBMissionConfig {
    int id = 0;
    int act_ref_id = 0;  // its world
    int missionId = 0;
    std::string name;
    int number = 0;  // within the world
    std::string desc;
    int version = 0;
    int data_version = 0;
    int hard_mode_require = 0;
    int normal_require = 0;
    int power = 0;
    int power_hard = 0;
    Shared<MissionData> data;

    GV_FIELDS(id, act_ref_id, missionId, name, number, desc, version, data_version, hard_mode_require, normal_require,
              power, power_hard, data);

    std::string getId() const { return std::to_string(missionId); }
};
