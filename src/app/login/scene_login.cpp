/*
 * Offers two ways into the game: playing at once on this device's data, or signing in through a
 * provider and then with the backend. ClickLoginTask gets a record from the chosen provider and
 * passes it to SignInWithServer. A known identity goes back to the splash with its player data
 * marked for reloading, and an unknown one is attached to the local player, who then starts as
 * with ClickPlayNow.
 */
#include "app/login/scene_login.h"

#include "backend/errors/error_mgr.h"
#include "backend/signin/login_manager.h"
#include "data/catalogue/heroes/heroes.h"
#include "data/config/game_config_manager.h"
#include "data/config/game_player_prefs.h"
#include "data/rewards/error_code.h"
#include "data/save/account.h"
#include "data/save/db_player.h"
#include "engine/async/task.h"
#include "foundation/popups/popup_loading.h"
#include "foundation/scenes/scene_config.h"
#include "foundation/util/random_name.h"
#include "foundation/util/simple_log.h"
#include "home/header/ui_header.h"
#include "run/modes/story/scene_story_mode.h"
#include "run/state/game_data_manager.h"

namespace {

namespace SignIn = ExternalModules::LoginManager;

constexpr char kChooseLoginStatus[] = "pref_choose_login_status";
// Written to the preferences, so the numbers must keep their meaning for choices already stored.
constexpr int kPlayNow = 1, kSignIn = 2;
// The vendor's sheet may stay open while the player reads it; past this it has been forgotten.
constexpr float kVendorSeconds = 10 * 60;

}  // namespace

void SceneLogin::ClickPlayNow() {
    GamePlayerPrefs::SetInt(kChooseLoginStatus, kPlayNow);
    // Zero here, where GoToFlashScreen sets 1: this way in plays on with what the device holds.
    GamePlayerPrefs::SetReloadPlayerData(0);
    GameConfigManager::getInstance().LoadInitValues();
    DBHelper::ForceReloadHeroConfigs();
    GameDataManager::getInstance().LoadHeroData();
    GameDataManager::getInstance().m_CurWorld = 0;
    SceneStoryMode::Open();
}

void SceneLogin::ClickLogin() {
    GamePlayerPrefs::SetInt(kChooseLoginStatus, kSignIn);
    StartRoutine(ClickLoginTask());
}

Routine SceneLogin::ClickLoginTask() {
    const SignIn::LoginProvider provider = co_await SignIn::ShowLoginSelect();
    std::optional<LoginData> record;
    switch (provider) {
        // Nothing was picked, so the login screen stays as it is and no error is shown.
        case SignIn::LoginProvider::None:
            co_return;
        case SignIn::LoginProvider::Facebook:
        case SignIn::LoginProvider::PlayGameService:
        case SignIn::LoginProvider::Google:
            record = co_await SignIn::DoLoginWith(provider);
            break;
        case SignIn::LoginProvider::IOS: {
            const Task<std::optional<LoginData>> vendor = SignIn::DoLoginIOS(
                Bind(this, [this](std::optional<LoginData> given) { SynchronizeWithFireBase(std::move(given)); }));
            // The limit is 600 seconds. Past it, an empty record goes to SynchronizeWithFireBase,
            // which shows the error and hides the loading overlay, and this routine ends without
            // signing in.
            if (!co_await FinishesWithin(vendor, kVendorSeconds)) {
                Log::Info("IOS Login Time Out: ");
                SynchronizeWithFireBase(std::nullopt);
                co_return;
            }
            record = vendor.Result();
            if (record) record->login_provider = static_cast<int>(SignIn::LoginProvider::IOS);
            break;
        }
    }
    // Runs with or without a record, so the overlay is down before the error shows;
    // SignInWithServer puts up its own.
    PopupLoading::Hide();
    if (!record) co_return ErrorMgr::ShowErrorCode(ErrorCode::FB_TOKEN_INVALID);
    co_await SignInWithServer(*record, false);
}

void SceneLogin::SynchronizeWithFireBase(std::optional<LoginData> record) {
    if (!record) {
        ErrorMgr::ShowErrorCode(ErrorCode::FB_TOKEN_INVALID);
        return PopupLoading::Hide();
    }
    StartRoutine(SignInWithServer(*record, true));
}

// The record is taken by value because the routine is suspended while the server answers, and
// SynchronizeWithFireBase, whose copy it came from, has returned by then.
Routine SceneLogin::SignInWithServer(LoginData record, bool nameIfNew) {
    PopupLoading::Show("Loading");
    const SignIn::LoginFirebaseResult result = co_await SignIn::LoginToServerFirst(record);
    PopupLoading::Hide();
    if (result.success) co_return GoToFlashScreen();
    // Only LOGIN_NOT_EXIST goes on below; other errors are shown and leave the local player
    // untouched.
    if (result.error_code != ErrorCode::LOGIN_NOT_EXIST) co_return ErrorMgr::ShowErrorCode(result.error_code);

    // The backend does not know this identity yet: this device's account takes it on and plays on.
    const Shared<DBPlayer> player = DBHelper::GetPlayer();
    if (player) {
        player->auth_id = record.f_user_id;
        // A random name is given only when the caller asked for it and the player has none, so a
        // chosen name is never replaced.
        if (nameIfNew && player->username.empty()) {
            player->username = RandomName::GetName();
            record.username = player->username;
        }
        DBHelper::SavePlayer(player);
    }
    // Reached even without a local player; then only the attaching above is skipped.
    ClickPlayNow();
}

void SceneLogin::GoToFlashScreen() {
    // Restores normal speed, so that a time scale left over from play does not carry into the
    // splash.
    Time::SetScale(1);
    UIHeader::ForceHide();
    // Set before the splash loads, so the flag is already there when start-up runs again.
    GamePlayerPrefs::SetReloadPlayerData(1);
    GamePlayerPrefs::SetIsSaveOneSignalID(false);
    GamePlayerPrefs::SaveCurHeroID("");
    SceneConfig::LoadSceneWithLoadingScreen(SceneConfig::SCENE_SPLASH, true, false);
}
