/*
 * Moves the player on once the terms are accepted. Show notes whether a token exists, ClickAgree
 * logs according to that note, and GoToHome clears the login leftovers before it continues to
 * DoGoToHome, either directly or as the step that the asset check runs at its end.
 */
#include "app/login/popup_term.h"

#include "analytics/log/home_log.h"
#include "app/assets_check/scene_check_assets.h"
#include "backend/api/player_token.h"
#include "backend/helper/config_sync.h"
#include "backend/notifications/one_signal_manager.h"
#include "backend/tasks/update_task_mgr.h"
#include "data/config/config_values.h"
#include "data/config/game_player_prefs.h"
#include "engine/core/services.h"
#include "foundation/bundles/asset_bundle_manager.h"
#include "foundation/popups/open_link.h"
#include "foundation/popups/popup_error.h"
#include "foundation/remote_config/my_firebase.h"
#include "foundation/scenes/scene_config.h"
#include "home/header/ui_header.h"

void PopupTerm::Show() {
    SingletonPopup::Show();
    import_ok = !APIHelper::GetPlayerToken().empty();
    APIHelper::CheckUpdateGameConfig(TKGameLog::LogLoadConfig);
}

void PopupTerm::ClickAgree() {
    // The note only chooses which event is logged; the player goes on in both cases.
    if (import_ok) {
        TKGameLog::LogAcceptTerm();
    } else {
        TKGameLog::LogAcceptTermFail();
    }
    GoToHome();
    // GoToHome clears the saved OneSignal flag, so it comes first; the other way round it would
    // clear the flag after Init had run.
    OneSignalManager::getInstance().Init();
}

void PopupTerm::GoToHome() {
    UpdateTaskMgr::getInstance().ClearCallback();
    GamePlayerPrefs::SetIsSaveOneSignalID(false);
    GamePlayerPrefs::SaveCurHeroID("");
    if (const Ref<PopupError> error = InstanceOf<PopupError>()) error->Hide();
    Hide();
    if (AssetBundleManager::CheckNeedDownloadAssets()) {
        // DoGoToHome is static, so the stored step holds no pointer to this popup, which is
        // already hidden. It must be set before the scene loads, since that scene runs it.
        SceneCheckAssets::ActionNext() = &PopupTerm::DoGoToHome;
        return SceneConfig::LoadScene(SceneConfig::SCENE_CHECK_ASSETS, false);
    }
    DoGoToHome();
    AssetBundleManager& bundles = AssetBundleManager::getInstance();
    // Reached only when no download had to come first, so this update starts without holding the
    // player back.
    if (bundles.CheckCanUpdateByAssetBundle() && bundles.IS_FORCE_UPDATE) bundles.StartDownloadAsync();
}

void PopupTerm::DoGoToHome() {
    if (DBHelper::GetConfigInt("mission12_to_home", 1) == 1)
        SceneConfig::LoadSceneWithLoadingScreen(SceneConfig::SCENE_HOME, true, false);
}

void PopupTerm::GoToFlashScreen() {
    UIHeader::ForceHide();
    GamePlayerPrefs::SetIsSaveOneSignalID(false);
    GamePlayerPrefs::SaveCurHeroID("");
    SceneConfig::LoadSceneWithLoadingScreen(SceneConfig::SCENE_SPLASH, true, false);
    OneSignalManager::getInstance().ReSendIdToServer();
    Hide();
}

void PopupTerm::AskRetry() {
    TKGameLog::LogTermRetry();
}

void PopupTerm::ClickPrivacy() {
    OpenLink(MyFirebase::GetRemoteConfigString("policy_url", ""));
}

void PopupTerm::ClickTOS() {
    OpenLink(MyFirebase::GetRemoteConfigString("tos_url", ""));
}
