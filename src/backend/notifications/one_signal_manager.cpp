/*
 * Starts the push service and hands the device's push id to the backend, with a stored flag that
 * keeps ReSendIdToServer from repeating a successful send.
 */
#include "backend/notifications/one_signal_manager.h"

#include "backend/helper/account.h"
#include "data/config/build_configs.h"
#include "data/config/game_player_prefs.h"
#include "engine/core/services.h"
#include "foundation/log/tk_game_log.h"
#include "platform/push_service.h"

void OneSignalManager::Init() {
    // A standard exception from starting push is logged and stops here, so the caller carries on.
    try {
        const Shared<BuildConfigs> build = BuildConfigs::NullableInstance();
        Services::Get<PushService>().Start(build ? build->OneSignalKey : "");
    } catch (const std::exception& error) {
        TKGameLog::LogException(error);
    }
}

void OneSignalManager::ReSendIdToServer() {
    const std::string pushId = GamePlayerPrefs::GetOneSignalUserID();
    if (!pushId.empty() && !GamePlayerPrefs::IsSaveOneSignalID()) SendIdToServer(pushId);
}

// Does not look at the saved flag, so a direct call sends even an id that was sent before.
void OneSignalManager::SendIdToServer(const std::string& pushId) {
    if (pushId.empty()) return;
    APIHelper::UpdatePlayerData({{"one_signal_key", pushId}}, [](bool ok, int, auto) {
        // Set only by a successful answer; ReSendIdToServer calls made before it arrives send
        // again.
        if (ok) GamePlayerPrefs::SetIsSaveOneSignalID(true);
    });
}

void OneSignalManager::SetUserID(std::string_view) {}

void OneSignalManager::SetUserEmail(std::string_view) {}

void OneSignalManager::SendTag(std::string_view, std::string_view) {}
