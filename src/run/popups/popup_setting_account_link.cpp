// Linking the account to a sign-in provider from the tutorial run's menu.

#include "backend/errors/error_mgr.h"
#include "backend/signin/login_manager.h"
#include "backend/tasks/update_task_mgr.h"
#include "data/config/game_player_prefs.h"
#include "data/config/pref_keys.h"
#include "data/rewards/error_code.h"
#include "engine/core/log.h"
#include "engine/time/time.h"
#include "foundation/loading/screen_loading.h"
#include "foundation/popups/popup_loading.h"
#include "foundation/popups/popup_message.h"
#include "foundation/scenes/header_bar.h"
#include "foundation/scenes/scene_config.h"
#include "foundation/util/random_name.h"
#include "run/core/in_game_manager.h"
#include "run/modes/story/mission_story_mode_controller.h"
#include "run/popups/popup_setting_in_game.h"
#include "run/scene/in_game_base.h"
#include "run/state/game_data_manager.h"

namespace SignIn = ExternalModules::LoginManager;
using SignIn::LoginData;

namespace {

// Ten minutes, 600 seconds, for the vendor's answer to arrive.
constexpr float kVendorSeconds = 10 * 60;

}  // namespace

void PopupSettingInGame::ClickLoginCall() {
    StartRoutine(LinkAccount());
}

// Runs the link from the provider's choice to the server's answer. Each way out has to reach
// EndLink, which takes down the loading cover and clears PREF_LOGGING_FB, set to 1 here. The iOS
// branch leaves that to OnVendorSignedIn and what follows it.
Routine PopupSettingInGame::LinkAccount() {
    // The second run is started from the first one's callback, whatever result the first reports.
    UpdateTaskMgr::getInstance().ImmediatelyRunTask([](bool) { UpdateTaskMgr::getInstance().ImmediatelyRunTask(); });
    GamePlayerPrefs::SetInt(GamePlayerPrefs::PREF_LOGGING_FB, 1);
    const SignIn::LoginProvider provider = co_await SignIn::ShowLoginSelect();
    PopupLoading::Show("Loading");
    std::optional<LoginData> record;
    switch (provider) {
        case SignIn::LoginProvider::None:
            co_return EndLink();
        case SignIn::LoginProvider::Facebook:
        case SignIn::LoginProvider::PlayGameService:
        case SignIn::LoginProvider::Google:
            record = co_await SignIn::DoLoginWith(provider);
            break;
        // This provider answers through a callback and not as the awaited value, so the branch
        // returns by itself and does not reach the record check below.
        case SignIn::LoginProvider::IOS: {
            // The vendor answers through its callback, which finishes the link; its task ends long before that, so
            // the time limit waits on the answer itself.
            const int attempt = m_VendorWaiting = ++m_VendorAttempts;
            const Completion<> answered;
            SignIn::DoLoginIOS(Bind(this, [this, attempt, answered](std::optional<LoginData> answer) {
                // Completed before the answer is handled, so the wait below ends as answered and
                // does not go on to report a timeout.
                answered.Complete();
                OnVendorSignedIn(attempt, std::move(answer));
            }));
            if (!co_await FinishesWithin(answered.GetTask(), kVendorSeconds)) {
                Log::Info("IOS Login Time Out: ");
                // The timeout takes the same path as a failed sign-in: no record, so the error is
                // shown and the link ends.
                OnVendorSignedIn(attempt, std::nullopt);
            }
            co_return;
        }
    }
    if (!record) {
        PopupLoading::Hide();
        ErrorMgr::ShowErrorCode(ErrorCode::FB_TOKEN_INVALID);
        co_return EndLink();
    }
    co_await SignInWithServer(*record, false);
}

// Takes one answer for each attempt, from the vendor or from the time limit, whichever is first.
// Say attempt 1 times out: m_VendorWaiting becomes 0, and a late answer for 1 is dropped. If the
// player has tried again by then, m_VendorWaiting is 2 and the late 1 is still dropped.
void PopupSettingInGame::OnVendorSignedIn(int attempt, std::optional<LoginData> record) {
    // An answer after the time limit, or a second one, would sign in again.
    if (attempt != m_VendorWaiting) return;
    m_VendorWaiting = 0;
    if (!record) {
        PopupLoading::Hide();
        ErrorMgr::ShowErrorCode(ErrorCode::FB_TOKEN_INVALID);
        return EndLink();
    }
    // Saved before the server is asked, so the record stays stored even when the server then
    // refuses it.
    SignIn::SaveLoginData(*record);
    StartRoutine(SignInWithServer(*record, true));
}

// The record is taken by value because the routine outlives the call that started it. The flag
// vendor only matters later, when a nameless new account needs a name.
Routine PopupSettingInGame::SignInWithServer(LoginData record, bool vendor) {
    PopupLoading::Show("");
    const SignIn::LoginFirebaseResult result = co_await SignIn::LoginToServer(record);
    // Ended before the result is applied, since OnLinkResult may remove this popup or leave for
    // the splash.
    EndLink();
    OnLinkResult(result, std::move(record), vendor);
}

void PopupSettingInGame::OnLinkResult(const SignIn::LoginFirebaseResult& result, LoginData record, bool vendor) {
    if (result.success) {
        // The account is linked and nothing has to be reloaded: RemovePopup also resumes the run.
        if (!result.need_reload) return RemovePopup();
        StopRunForReload();
        return GoToFlashScreen();
    }
    if (result.error_code == ErrorCode::NO_PLAYER) {
        // The backend does not know this identity: this device's account takes it on, and the run goes on.
        if (vendor && record.username.empty()) record.username = RandomName::GetName();
        SignIn::LinkLocalAccount(record);
        return Hide();
    }
    PopupMessage::Show(ErrorMgr::getErrorCodeString(result.error_code), "ERROR", "OK");
    Log::Info("Login failed.");
}

// Halts the run without the quit log and match tracking of DoExit, as the player did not choose to
// leave. The scene and its mission may both be absent; the run's data is cleared either way.
void PopupSettingInGame::StopRunForReload() {
    InGameManager::IS_ON_GAME = false;
    if (InGameBase* scene = InGameManager::getInstance().GetCurrentGameBase()) {
        if (scene->m_MissionController) scene->m_MissionController->StopMission();
        scene->StopAllRoutines();
    }
    GameDataManager::getInstance().ClearAllPopupOrder();
    GameDataManager::getInstance().ClearMissionData();
}

void PopupSettingInGame::EndLink() {
    PopupLoading::Hide();
    GamePlayerPrefs::SetInt(GamePlayerPrefs::PREF_LOGGING_FB, 0);
}

void PopupSettingInGame::GoToFlashScreen() {
    GamePlayerPrefs::SetInt(GamePlayerPrefs::PREF_LOGGING_FB, 0);
    RemovePopup();
    // Game speed and time scale are global and outlast the scene. They are set after RemovePopup,
    // which resumes the run, so that 1 is the value the splash starts with.
    InGameManager::getInstance().GAME_SPEED = 1;
    Time::SetScale(1);
    HeaderBar::ForceHide();
    // Stored before the scene load below, so the splash already finds them when it starts.
    GamePlayerPrefs::SetReloadPlayerData(1);
    GamePlayerPrefs::SetInt(GamePlayerPrefs::SHOULD_SHOW_TUT, 0);
    GamePlayerPrefs::SetIsSaveOneSignalID(false);
    GamePlayerPrefs::SaveCurHeroID("");
    SceneConfig::LoadSceneWithLoadingScreen(SceneConfig::SCENE_SPLASH, true, false);
}
