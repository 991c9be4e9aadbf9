/*
 * Brings the remote configuration service up once, then passes its values to the event log, the
 * stored preferences and the backend client. InitAsync connects and fetches, and
 * OnFirebaseInitComplete does the handing over after the fetch, so that it reads the values active
 * by then. The pause handler stands apart: it writes the save when the app leaves the foreground.
 */
#include "foundation/remote_config/my_firebase.h"

#include "backend/api/api_service.h"
#include "backend/helper/config_sync.h"
#include "data/config/game_config_manager.h"
#include "data/config/game_player_prefs.h"
#include "data/config/pref_keys.h"
#include "data/save/game_data.h"
#include "engine/core/log.h"
#include "engine/time/wall_clock.h"
#include "foundation/constants.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/time/my_time_manager.h"
#include "foundation/util/string_utils.h"
#include "platform/remote_config.h"

// The start-up's side of the remote configuration: the fetch, and what it hands the log and the backend client.

Task<bool> MyFirebase::InitAsync() {
    while (connecting) co_await NextFrame();
    // After a success, later calls end here and neither fetch nor hand over again. After a failure
    // connected stays false, so a later call tries anew.
    if (connected) co_return true;
    connecting = true;
    connected = Service().CheckDependencies();
    connecting = false;
    if (!connected) {
        Log::Error("Remote configuration: the service is not available");
        TKGameLog::SetAvailable(false);
        TKGameLog::LogEvent("load_FB_remote_fail",
                            {{"time", StringUtils::ToText(MyTimeManager::GetTimeFromOpenGame())}});
        co_return false;
    }
    TKGameLog::SetAvailable(true, GetRemoteConfigInt(LOG_LAST_EVENT, 3));
    // A failed fetch keeps what was active.
    Service().FetchAndActivate();
    OnFirebaseInitComplete();
    co_return connected;
}

void MyFirebase::OnFirebaseInitComplete() {
    TKGameLog::SetFirebaseUserProperty(PREDICTION_TYPE, GetRemoteConfigString(PREDICTION_TYPE, "none"));
    GamePlayerPrefs::SetInt(GamePlayerPrefs::PREF_LAST_CONFIG, Constants::CONFIG_VERSION);
    // One name is read once and given to both the backend client and the user property, so the two
    // agree.
    const std::string setName = GetConfigSetName();
    APIHelper::CONFIG_SET_NAME() = setName;
    APIService::Client& client = APIService::getInstance();
    client.logger = std::make_unique<APIService::TKAPILogger>();
    TKGameLog::SetFirebaseUserProperty("config_set_name", setName);
    TKGameLog::SetFirebaseUserProperty("version_code", std::to_string(Constants::CONFIG_VERSION));
    TKGameLog::SetAvailable(true, GetRemoteConfigInt(LOG_LAST_EVENT, 3));
    GameConfigManager& config = GameConfigManager::getInstance();
    config.listTester = StringUtils::Split(GetRemoteConfigString("list_tester", ""), ',');
    client.REQUEST_TIME_OUT = GetRemoteConfigInt(REQUEST_TIME_OUT, 15);
    client.UPDATE_TIME_OUT = GetRemoteConfigInt(UPDATE_TIME_OUT, 5);
    TKGameLog::LogEvent("load_FB_remote_success",
                        {{"time", StringUtils::ToText(MyTimeManager::GetTimeFromOpenGame())}});
}

// Acts on leaving only; coming back changes nothing here. The save is written first, then the
// moment of leaving.
void MyFirebase::OnApplicationPause(bool paused) {
    if (!paused) return;
    DBHelper::PersitGameData();
    // On the device's clock, as the comeback test that reads it measures the absence.
    GamePlayerPrefs::SetDate(GamePlayerPrefs::PREF_LAST_PLAY_TIME, WallClock::Now());
}
