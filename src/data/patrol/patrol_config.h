#pragma once

#include <vector>

#include "engine/core/shared.h"

struct OfferData;

// What a patrol of some hours pays.
struct PatrolConfigData {
    int patrol_gold = 0;
    int patrol_exp = 0;
    int patrol_material = 0;
    int patrol_equipment = 0;  // above 0: one random piece
    int patrol_hero_material = 0;
};

// The patrol's pay for this player. A patrol's level is its whole hours.
struct PatrolConfig {
    int quick_patrol_level = 5;
    int max_patrol_level = 24;
    std::vector<PatrolConfigData> list_config;  // from level 1

    // With the heroes' and the monthly cards' bonuses. None for a level that the table lacks.
    Shared<OfferData> GetPatrolReward(int level, float bonusPatrolRate) const;
};
