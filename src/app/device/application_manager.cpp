/*
 * Starts the platform services when the app comes up and unloads unused assets when the device
 * reports low memory. The services start one after another inside a single try block, so one that
 * throws also skips those after it, while the game itself goes on.
 */
#include "foundation/device/application_manager.h"

#include "analytics/ads/ad_mediation_mgr.h"
#include "analytics/attribution/my_adjust.h"
#include "backend/helper/account.h"
#include "backend/notifications/one_signal_manager.h"
#include "backend/signin/my_facebook_util.h"
#include "backend/signin/play_game_services.h"
#include "data/config/game_config_manager.h"
#include "data/config/game_player_prefs.h"
#include "engine/assets/unused_assets.h"
#include "engine/core/services.h"
#include "foundation/constants.h"
#include "foundation/text/formulas.h"
#include "foundation/util/platform_utils.h"
#include "foundation/util/simple_log.h"
#include "foundation/util/string_utils.h"
#include "platform/device.h"
#include "platform/stack_trace.h"

namespace {

void OnLowMemory() {
    SimpleLog::Log("System info: On Low Memory");
    Assets::UnloadUnused();
}

}  // namespace

void ApplicationManager::InitApp() {
    // Registered outside the try block, so the low-memory handler is in place whatever happens to
    // the services.
    Services::Get<Device>().ListenLowMemory(OnLowMemory);
    try {
        AdMediationMgr::InitAds();
        MyAdjust::StartAdjust();
        UpdateCountry();
        MyFacebookUtil::getInstance().InitFacebook();
        if (GamePlayerPrefs::IsSaveOneSignalID()) OneSignalManager::getInstance().Init();
        PlayGameServices::getInstance().Init();
        MyUtils::LoadFunc();
    } catch (const std::exception& error) {
        if (Constants::Get().SHOW_LOG)
            SimpleLog::LogError(fmt::format("Init App Error: - Msg: {} - StackTrace: {}", error.what(), StackTrace()));
    }
}

void ApplicationManager::UpdateCountry() {
    // The look-up is made only with a connection and while no code is stored. The answer comes
    // through the callback, so callers must not count on a code being there on return.
    if (!MyUtils::CheckInternet() || !GetCountryCode().empty()) return;
    APIHelper::RequestCountry([](const std::string& country) { SetCountryCode(country); });
}
