#pragma once

#include <cstdint>

// What experience does to the account level. Passing level L pays the gold, rubies and stamina of L's row.
struct LevelUpData {
    bool can_level_up = false;
    int next_level = 0;
    int64_t new_exp = 0;  // what is left over
    int gold_reward = 0;
    int ruby_reward = 0;
    int stamina = 0;
};

namespace OfflineLogic {

// Several levels may pass at once; the top level, which has no row, is never passed. Reads the level table only.
LevelUpData CheckLevelUp(int level, int64_t exp);

}  // namespace OfflineLogic
