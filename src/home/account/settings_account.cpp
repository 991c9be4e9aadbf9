// The settings popup's account buttons: signing in, signing out and clearing the player's data.

#include "backend/errors/error_mgr.h"
#include "backend/helper/account.h"
#include "backend/signin/login_manager.h"
#include "backend/tasks/update_task_mgr.h"
#include "data/config/game_player_prefs.h"
#include "data/config/pref_keys.h"
#include "data/rewards/error_code.h"
#include "data/store/tables.h"
#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/time/time.h"
#include "foundation/loading/screen_loading.h"
#include "foundation/popups/popup_loading.h"
#include "foundation/popups/popup_message.h"
#include "foundation/scenes/scene_config.h"
#include "foundation/singletons/singleton_object.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/call_func_delay.h"
#include "foundation/util/random_name.h"
#include "foundation/util/simple_log.h"
#include "home/account/popup_clear_data.h"
#include "home/header/ui_header.h"
#include "home/scene/scene_home.h"
#include "home/settings/popup_settings.h"
#include "platform/identity_service.h"

namespace SignIn = ExternalModules::LoginManager;
using SignInRecord = SignIn::LoginData;
using SignIn::LoginProvider;

namespace {

// The vendor's sign-in may keep the player in its own screens this long.
constexpr float kVendorSeconds = 10 * 60;
// What a sign-out waits for the uploads still queued before it deletes them with the rest.
constexpr float kLastUploadSeconds = 5;

void ShowLoginError(int errorCode) {
    PopupMessage::Show(ErrorMgr::getErrorCodeString(errorCode),
                       LanguageUtils::GetLocalizeString("error", "Error", LanguageCategory::Default), "OK");
}

// Sends the queued uploads one after another until none is left, one fails, or the time is up.
Task<> UploadQueued(float seconds) {
    UpdateTaskMgr& queue = UpdateTaskMgr::getInstance();
    const float end = Time::RealNow() + seconds;
    while (!UpdateTaskMgr::GetPendingTask(UpdateTaskMgr::kMaxRetry).empty()) {
        const Completion<bool> sent;
        queue.ImmediatelyRunTask([sent](bool success) { sent.Complete(success); });
        const Task<bool> outcome = sent.GetTask();
        const float left = end - Time::RealNow();
        if (left <= 0 || !co_await FinishesWithin(outcome, left) || !outcome.Result()) break;
    }
    queue.ClearCallback();
}

}  // namespace

Routine PopupSettings::ClickLogin() {
    const LoginProvider provider = co_await SignIn::ShowLoginSelect();
    PopupLoading::Show("Loading");
    std::optional<SignInRecord> data;
    switch (provider) {
        case LoginProvider::None:
            PopupLoading::Hide();
            co_return;
        case LoginProvider::IOS: {
            SimpleLog::Log("Show login Apple");
            // The vendor's answer alone goes on with the sign-in, through SynchronizeWithFireBase: the task's own
            // result is whatever record an earlier attempt left.
            const int attempt = m_VendorWaiting = ++m_VendorAttempts;
            const Completion<> answered;
            SignIn::DoLoginIOS(Bind(this, [this, attempt, answered](std::optional<SignInRecord> record) {
                answered.Complete();
                if (record) record->login_provider = static_cast<int>(LoginProvider::IOS);
                ContinueVendorSignIn(attempt, std::move(record));
            }));
            if (!co_await FinishesWithin(answered.GetTask(), kVendorSeconds)) {
                SimpleLog::Log("IOS Login Time Out: ");
                ContinueVendorSignIn(attempt, std::nullopt);
            }
            co_return;
        }
        case LoginProvider::Facebook:
            SimpleLog::Log("Show login facebook");
            data = co_await SignIn::DoLoginFacebook();
            break;
        case LoginProvider::PlayGameService:
            try {
                data = co_await SignIn::DoLoginPlayServices();
            } catch (const std::exception& error) {
                Log::Warning("Login google failed: {}", error.what());
            }
            break;
        case LoginProvider::Google:
            SimpleLog::Log("Show login Google");
            data = co_await SignIn::DoLoginGoogle();
            break;
    }
    if (!data) {
        PopupLoading::Hide();
        ErrorMgr::ShowErrorCode(ErrorCode::FB_TOKEN_INVALID);
        co_return;
    }
    PopupLoading::Show("Loading");
    const SignIn::LoginFirebaseResult result = co_await SignIn::LoginToServer(*data);
    SimpleLog::Log("Login to server", result.success, result.error_code, result.need_reload);
    PopupLoading::Hide();
    if (result.success) {
        if (result.need_reload) co_return GoToFlashScreen();
        if (UIHeader* header = UIHeader::instance()) header->UpdateUI();
        co_return RemovePopup();
    }
    if (result.error_code == ErrorCode::NO_PLAYER) {
        SignIn::LinkLocalAccount(*data);
        co_return Hide();
    }
    Log::Info("Login failed.");
    ErrorMgr::ShowErrorCode(result.error_code);
}

void PopupSettings::ContinueVendorSignIn(int attempt, std::optional<SignInRecord> loginData) {
    // A late answer after the time limit, or a second one, would sign in again.
    if (attempt != m_VendorWaiting) return;
    m_VendorWaiting = 0;
    StartRoutine(SynchronizeWithFireBase(std::move(loginData)));
}

Routine PopupSettings::SynchronizeWithFireBase(std::optional<SignInRecord> loginData) {
    std::optional<SignIn::LoginFirebaseResult> result;
    if (!loginData) {
        PopupLoading::Hide();
        ErrorMgr::ShowErrorCode(ErrorCode::FB_TOKEN_INVALID);
    } else {
        PopupLoading::Show("");
        SignIn::SaveLoginData(*loginData);
        result = co_await SignIn::LoginToServer(*loginData);
    }
    PopupLoading::Hide();
    GamePlayerPrefs::SetInt(GamePlayerPrefs::PREF_LOGGING_FB, 0);
    if (!result || !loginData) co_return;

    if (result->success) {
        // Going back to the splash removes the popup too.
        if (result->need_reload) co_return GoToFlashScreen();
        co_return RemovePopup();
    }
    if (result->error_code == ErrorCode::NO_PLAYER) {
        if (loginData->username.empty()) loginData->username = RandomName::GetName();
        SignIn::LinkLocalAccount(*loginData);
        co_return Hide();
    }
    ShowLoginError(result->error_code);
    SimpleLog::Log("Login error:",
                   fmt::format("{} - {}", result->error_code, ErrorMgr::getErrorCodeString(result->error_code)));
    Log::Info("Login failed.");
}

void PopupSettings::DoSignOut(Action<> afterClear) {
    StartRoutine(SignOut(true, std::move(afterClear)));
}

Routine PopupSettings::SignOut(bool lastUpload, Action<> afterClear) {
    Services::Get<IdentityService>().SignOut();
    // Progress that has not reached the backend yet would be lost with the queue: it gets one short last chance.
    // After the backend has deleted the account there is nothing left to send it to.
    if (lastUpload) {
        PopupLoading::Show("Loading");
        co_await UploadQueued(kLastUploadSeconds);
        PopupLoading::Hide();
    }
    DBHelper::ClearAllPlayerData();
    APIHelper::ClearPlayerToken();
    GamePlayerPrefs::ClearAll();
    UpdateTaskMgr::getInstance().ClearAllTask();
    if (afterClear) afterClear();
    GoToFlashScreen();
}

void PopupSettings::OnClickClearData() {
    PopupClearData::ShowClearPopup(Bind(this, &PopupSettings::DoClearData), {}, false);
}

void PopupSettings::DoClearData() {
    PopupLoading::Show("Loading");
    CallFuncDelay::CallFunc(
        1, true, Bind(this, [this] { APIHelper::ClearPlayerData(Bind(this, &PopupSettings::OnClearedOnBackend)); }));
}

void PopupSettings::OnClearedOnBackend(bool success, int errorCode) {
    // The device is cleared only once the backend has confirmed: a failure leaves everything in place.
    if (success) {
        StartRoutine(SignOut(false));
        return;
    }
    PopupLoading::Hide();
    ShowLoginError(errorCode);
}

void PopupSettings::GoToFlashScreen() {
    InstanceOf<SceneHome>() = {};
    RemovePopup();
    Time::SetScale(1);
    UIHeader::ForceHide();
    GamePlayerPrefs::SetReloadPlayerData(1);
    GamePlayerPrefs::SetIsSaveOneSignalID(false);
    GamePlayerPrefs::SaveCurHeroID("");
    ScreenLoading::getInstance().LoadScene(SceneConfig::SCENE_SPLASH, true, false);
}
