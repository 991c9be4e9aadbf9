#pragma once

#include "data/catalogue/worlds/trap_spawn_config.h"
#include "data/rewards/item_reward_data_config.h"
#include "engine/core/shared.h"

struct WorldData {
    float enemy_scale = 0;  // the one that runs read, not the row's column
    float perk_scale = 1;
    float defense_hp_scale = 1;
    // Multipliers by rank, with one entry for each round.
    std::vector<float> hp_round_mob, hp_round_miniboss, hp_round_boss;
    std::vector<float> dmg_round_mob, dmg_round_miniboss, dmg_round_boss;
    std::vector<float> move_speed_round_mob, move_speed_round_miniboss, move_speed_round_boss;
    std::vector<float> bullet_speed_round_mob, bullet_speed_round_miniboss, bullet_speed_round_boss;
    Shared<TrapSpawnConfig> trap_config;

    GV_FIELDS(enemy_scale, perk_scale, defense_hp_scale, hp_round_mob, hp_round_miniboss, hp_round_boss, dmg_round_mob,
              dmg_round_miniboss, dmg_round_boss, move_speed_round_mob, move_speed_round_miniboss,
              move_speed_round_boss, bullet_speed_round_mob, bullet_speed_round_miniboss, bullet_speed_round_boss,
              trap_config);
};

// One world: how hard its enemies are, and what clearing it pays.
struct DBWorldConfig {
    int id = 0;
    std::string name_code;
    std::string type;  // "story", "endless", "event_endless" or "event_story"
    float enemy_scale = 0;
    int version = 0;
    int index = 0;  // the world's number throughout the game
    Shared<WorldData> data;
    RewardList rewards;

    GV_FIELDS(id, name_code, type, enemy_scale, version, index, data, rewards);

    std::string getId() const { return std::to_string(index); }
};
