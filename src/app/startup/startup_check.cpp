/*
 * Runs the daily reset and the one-off start-up jobs over the game data and the preferences.
 * CheckOnOpenGame drives it all: it tracks the session, resets the day when the stored date key
 * differs, and then runs the jobs in a fixed order. The preferences hold the date key and the
 * flags that keep finished jobs from running again.
 */
#include "app/startup/startup_check.h"

#include "analytics/tracking/game_tracking.h"
#include "backend/helper/account.h"
#include "backend/tasks/task_creator.h"
#include "data/ad_rewards/ad_rewards.h"
#include "data/catalogue/talents/db_player_upgrade.h"
#include "data/catalogue/talents/talents.h"
#include "data/config/config_values.h"
#include "data/config/game_player_prefs.h"
#include "data/config/pref_keys.h"
#include "data/save/account.h"
#include "data/save/db_game_data.h"
#include "data/save/db_player.h"
#include "data/save/db_user_property.h"
#include "data/save/game_data.h"
#include "data/save/user_data.h"
#include "engine/core/log.h"
#include "engine/core/services.h"
#include "foundation/constants.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/time/my_time_manager.h"
#include "foundation/util/time_utils.h"
#include "platform/attribution_service.h"
#include "rewards/free/watch_ad_reward_utils.h"

namespace StartupCheck {

namespace {

constexpr char kAdvertisingId[] = "pref_advertising_id";
constexpr char kSentAdvertisingId[] = "pref_sent_ads_id_to_server";
constexpr char kMigratedUpgrades[] = "pref_migrated_player_upgrade";

// Changes the record in memory only; the caller saves it and queues its upload.
void ResetDay(DBGameData& game, const std::string& storedKey, const std::string& today) {
    GamePlayerPrefs::SetString(GamePlayerPrefs::PREF_CURRENT_GAME_DATE, today);
    WatchAdRewardUtils::ClearWatchCounts();

    const int staminaMax = DBHelper::GetConfigInt("stamina_max", 20);
    // Either part may be missing from the record, and the lines below dereference both.
    if (!game.stamina) game.stamina = DBGameData::NewStamina();
    if (!game.data) game.data = DBGameData::NewUserProperties();
    const DateTime now = MyTimeManager::Now();
    // Stamina is only ever raised here: with a maximum of 20, a value of 12 becomes 20 and a value
    // of 25 stays. Types other than kCounted are left alone.
    if (game.stamina->type == DBStamina::kCounted && game.stamina->value < staminaMax) {
        game.stamina->value = staminaMax;
        game.stamina->start_time = now;
    }
    // An empty key means that no earlier day was recorded, so the first day is not counted and the
    // count first rises on the next new day.
    if (!storedKey.empty()) ++game.data->login_day_count;
    game.daily_reset_time = now;
}

void MigrateFirstDrop() {
    // The default of -1 tells "never copied" from a stored 0. An old preference of 1 is copied as
    // 1 and a missing one as 0; either stops later copies.
    if (UserData::GetDataInt(UserData::FIRST_DROP_FINISH, -1) < 0)
        UserData::SetDataInt(UserData::FIRST_DROP_FINISH,
                             GamePlayerPrefs::GetInt(GamePlayerPrefs::PREF_FIRST_DROP_FINISH, 0));
}

}  // namespace

void CheckOnOpenGame() {
    const Shared<DBGameData> game = DBHelper::GetGameData();
    // Counts the session.
    if (game && game->data) GameTracking::TrackSession(game);

    const std::string today = MyUtils::GetTimeFrameNow(24);
    const std::string storedKey = GamePlayerPrefs::GetString(GamePlayerPrefs::PREF_CURRENT_GAME_DATE);
    // Keys are compared for difference only, so three days away still give one reset and one more
    // login day. Without game data the key is not touched, and the reset waits for a later start.
    if (game && storedKey != today) {
        ResetDay(*game, storedKey, today);
        DBHelper::SaveGameData(game);
        TaskCreator::AddTaskUpdateGameData();
    }
    if (game && game->data)
        TKGameLog::SetFirebaseUserProperty("login_day_count", std::to_string(game->data->login_day_count));

    // An exception in one job also skips the jobs after it for this start.
    try {
        CheckIDFA();
        CheckPlayerLastConfig();
        MigratePlayerUpgrade();
        MigrateFirstDrop();
    } catch (const std::exception& error) {
        // The jobs whose flags stay unset run again next start.
        Log::Info("Start-up jobs stopped: {}", error.what());
    }
}

void CheckIDFA() {
    if (GamePlayerPrefs::GetInt(kSentAdvertisingId) > 0) return;
    Services::Get<AttributionService>().GetAdvertisingId([](const std::string& id) {
        // Stored first, because SendIDFAToServer reads the identifier back from the preferences.
        GamePlayerPrefs::SetString(kAdvertisingId, id);
        SendIDFAToServer();
    });
}

void SendIDFAToServer() {
    const std::string id = GamePlayerPrefs::GetString(kAdvertisingId);
    if (id.empty()) return;
    APIHelper::UpdatePlayerData({{"advertisingId", id}}, [](bool ok, int, auto) {
        // The flag is set only once the backend has accepted the identifier; until then each start
        // asks for it and sends it again.
        if (ok) GamePlayerPrefs::SetInt(kSentAdvertisingId, 1);
    });
}

void CheckPlayerLastConfig() {
    const Shared<DBPlayer> player = DBHelper::GetPlayer();
    if (!player || player->uid.empty() || player->last_config == Constants::CONFIG_VERSION) return;
    player->last_config = Constants::CONFIG_VERSION;
    APIHelper::UpdatePlayerData({{"last_config", std::to_string(Constants::CONFIG_VERSION)}}, {});
}

void MigratePlayerUpgrade() {
    if (GamePlayerPrefs::GetInt(kMigratedUpgrades) > 0) return;
    for (const Shared<DBPlayerUpgrade>& upgrade : DBHelper::GetListPlayerUpgrades())
        TaskCreator::AddTaskPlayerUpgrade(*upgrade);
    // Set after the loop, so an exception part way leaves the flag unset and the next start queues
    // every row again.
    GamePlayerPrefs::SetInt(kMigratedUpgrades, 1);
}

}  // namespace StartupCheck
