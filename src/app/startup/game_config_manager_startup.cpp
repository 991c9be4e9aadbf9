/*
 * Gates start-up on the remote settings, then runs the configuration sync and announces its
 * result. The version check ends in one of three ways: a maintenance notice, an update offer, or
 * NextAction at once. The sync keeps the caller's callback in a member until OnConfigSynced hands
 * it the result.
 */
#include "backend/helper/config_sync.h"
#include "backend/tasks/update_task_mgr.h"
#include "data/config/game_config_manager.h"
#include "data/season_event/season_event_utils.h"
#include "engine/scene/message_bus.h"
#include "foundation/constants.h"
#include "foundation/device/application_manager.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/popups/popup_message.h"
#include "foundation/popups/popup_update.h"
#include "foundation/remote_config/my_firebase.h"
#include "foundation/text/language_utils.h"
#include "foundation/time/my_time_manager.h"
#include "foundation/util/platform_utils.h"
#include "foundation/util/simple_log.h"
#include "foundation/util/string_utils.h"
#include "platform/link_opener.h"

namespace {

// The gate's own words, in the language shown; the operator's message and link come as they are.
std::string Text(std::string_view nameCode, std::string_view english,
                 LanguageCategory category = LanguageCategory::Common) {
    return LanguageUtils::GetLocalizeString(nameCode, english, category);
}

// The address is held by value because the button is pressed long after the caller has returned.
// An empty address makes the action do nothing.
Action<> OpenLink(std::string address) {
    return [address = std::move(address)] {
        if (!address.empty()) Services::Get<LinkOpener>().Open(address);
    };
}

bool IsUpdateDue(const std::string& platform) {
    const int newestVersion = MyFirebase::GetRemoteConfigInt(platform + "_version", Constants::CONFIG_VERSION);
    SimpleLog::Log("version value", newestVersion);
    // The device's own code is also the default, so a missing setting never asks for an update: 40
    // < 40 is false, while a remote 41 gives 40 < 41 and the update is due.
    const int ownCode = MyUtils::GetAndroidVersionCode();
    return Constants::CONFIG_VERSION < newestVersion ||
           ownCode < MyFirebase::GetRemoteConfigInt(platform + "_version_code", ownCode);
}

void OfferUpdate(const std::string& platform, const Action<>& NextAction) {
    const std::string message = MyFirebase::GetRemoteConfigString("app_update_message", "");
    const Action<> openStore =
        OpenLink(MyFirebase::GetRemoteConfigStringvalue("appstore_url_" + platform, MyUtils::GetAppstoreURL()));
    // A forced update offers no way past: both captions say "Update" and NextAction is not called,
    // so start-up stops at this popup.
    if (MyFirebase::GetRemoteConfigInt("force_update", 0) >= 1)
        return PopupUpdate::Show(message, Text("update", "Update"), Text("update", "Update"), openStore);

    SimpleLog::Log("Not Force update");
    const Action<> later = [NextAction] {
        PopupUpdate::HidePopup();
        CallIfSet(NextAction);
    };
    PopupUpdate::Show2Btns(message, Text("later", "Later"), later, Text("update", "Update"), openStore);
}

}  // namespace

void GameConfigManager::CheckUpdateGameVersion(Action<> NextAction) {
    const int maintenance = MyFirebase::GetRemoteConfigInt("server_maintain", 0);
    SimpleLog::Log("Maintain value", maintenance);
    const std::string platform = MyUtils::GetCurrentRuntimePlatform();
    // Maintenance outranks updates: the version is not compared and NextAction is dropped.
    if (maintenance >= 1) {
        PopupMessage::Show(MyFirebase::GetRemoteConfigString("server_maintain_msg", ""), Text("maintain", "Maintain"),
                           Text("ok", "OK", LanguageCategory::Default),
                           OpenLink(MyFirebase::GetRemoteConfigString("server_maintain_link", "")));
    } else if (IsUpdateDue(platform)) {
        OfferUpdate(platform, NextAction);
    } else {
        CallIfSet(NextAction);
    }
}

void GameConfigManager::CheckUpdateGameConfig(Action<bool> onUpdateConfigComplete) {
    // Stored before the sync starts, because the sync may answer before its call returns, as the
    // one in backend/api/config_sync.h does. A second call replaces the callback of the first.
    m_OnUpdateConfigComplete = std::move(onUpdateConfigComplete);
    APIHelper::CheckUpdateGameConfig(Bind(this, &GameConfigManager::OnConfigSynced));
    UpdateTaskMgr::getInstance().Init();
}

void GameConfigManager::OnConfigSynced(bool ok) {
    // The app is initialised whether or not the sync succeeded, and before the callback, which may
    // move start-up on.
    ApplicationManager::InitApp();
    APIHelper::UpdateLowPriorityConfig();
    CallIfSet(m_OnUpdateConfigComplete, ok);
    TKGameLog::LogEvent(ok ? "load_config_success" : "load_config_fail",
                        {{"time", StringUtils::ToText(MyTimeManager::GetTimeFromOpenGame())}});
    // Done before the message goes out, so its listeners find the season data already reloaded.
    if (ok) SeasonEventUtils::ReloadSeasonEventData();
    MessageBus::Post(ok ? "UpdateGameConfigSuccess" : "UpdateGameConfigFail", this);
}
