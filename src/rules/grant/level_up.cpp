/*
 * Spends experience level by level, adding up the gold, rubies and stamina of each row passed.
 */
#include "rules/grant/level_up.h"

#include "data/account/db_player_level.h"
#include "data/account/player_levels.h"
#include "data/rewards/item_reward_data_config.h"
#include "data/rewards/offer_data.h"

namespace OfflineLogic {

LevelUpData CheckLevelUp(int level, int64_t exp) {
    LevelUpData result;
    const int startLevel = level;
    int64_t need = DBHelper::GetXPLevel(level);
    // With costs of 100 and then 150, 270 experience passes two levels and leaves 20, if the third
    // costs more than 20.
    while (exp >= need) {
        const auto row = DBHelper::GetPlayerLevel(level);
        // Without a row the loop ends before the cost is taken, so the surplus stays in `new_exp`.
        if (!row) break;
        const auto reward = ItemRewardDataConfig::ConvertListRewardConfigToOfferData(row->rewards);
        result.gold_reward += reward->gold;
        result.ruby_reward += reward->ruby;
        result.stamina += reward->stamina;
        exp -= need;
        ++level;
        need = DBHelper::GetXPLevel(level);
    }
    result.new_exp = exp;
    result.can_level_up = level > startLevel;
    result.next_level = level;
    if (!result.can_level_up) result.gold_reward = result.ruby_reward = result.stamina = 0;
    return result;
}

}  // namespace OfflineLogic
