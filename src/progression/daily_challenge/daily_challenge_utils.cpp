#include "progression/daily_challenge/daily_challenge_utils.h"

#include "data/config/game_config_manager.h"
#include "data/save/db_user_property.h"
#include "data/save/game_data.h"

namespace DailyChallengeUtils {

// TODO(progression): the day's roll, the time left and the badge of the daily challenge.
bool CanPlayDailyChallenge() {
    const Shared<DBGameData> game = DBHelper::GetGameData();
    if (!game) return false;
    return GameConfigManager::getInstance().CF_DAILY_CHALLENGE_MAX_PLAY - game->data->daily_challenge_play_time > 0;
}

}  // namespace DailyChallengeUtils
