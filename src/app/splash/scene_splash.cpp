/*
 * Takes the app from launch to a playable scene: sign-in or offline start, a check that a save
 * exists, then home, a saved run or the first story run. With a player token the path goes through
 * Login and LoadPlayerData; without one it goes through RunOfflineMission. Server answers return
 * through bound callbacks, and a failure usually ends in a popup whose buttons lead back into the
 * chain. A save is kept aside before it is replaced, and a storage error in a guarded step stops
 * the chain. The bar runs beside this on the phase index, its start time and the percentage
 * already passed.
 */
#include "app/splash/scene_splash.h"

#include "analytics/ads/my_max_sdk_manager.h"
#include "analytics/log/player_properties.h"
#include "analytics/segments/user_segment_manager.h"
#include "analytics/tracking/game_time.h"
#include "app/startup/account_reclaim.h"
#include "app/startup/startup_check.h"
#include "backend/errors/error_mgr.h"
#include "backend/helper/account.h"
#include "backend/helper/config_sync.h"
#include "backend/notifications/one_signal_manager.h"
#include "backend/records/sign_in_record.h"
#include "data/calendar/game_day.h"
#include "data/catalogue/heroes/heroes.h"
#include "data/challenge/daily_challenge_data.h"
#include "data/config/config_values.h"
#include "data/config/game_config_manager.h"
#include "data/config/game_config_values.h"
#include "data/config/game_player_prefs.h"
#include "data/enums/game_mode.h"
#include "data/modes/mode_row.h"
#include "data/rewards/error_code.h"
#include "data/save/account.h"
#include "data/save/db_game_data.h"
#include "data/save/db_player.h"
#include "data/save/db_user_property.h"
#include "data/save/game_data.h"
#include "data/save/game_play_count_model.h"
#include "data/save/user_data.h"
#include "data/store/db_service.h"
#include "data/store/refusal_words.h"
#include "data/store/tables.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/services.h"
#include "engine/time/wall_clock.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "foundation/constants.h"
#include "foundation/device/android_memory_checker.h"
#include "foundation/loading/splash_loader.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/log/tk_game_log_code.h"
#include "foundation/notifications/local_notification_mgr.h"
#include "foundation/popups/popup_loading.h"
#include "foundation/popups/popup_message.h"
#include "foundation/remote_config/my_firebase.h"
#include "foundation/scenes/scene_config.h"
#include "foundation/sound/sound_config.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/text/language_utils.h"
#include "foundation/time/my_time_manager.h"
#include "foundation/util/call_func_delay.h"
#include "foundation/util/platform_utils.h"
#include "foundation/util/simple_log.h"
#include "foundation/util/string_utils.h"
#include "home/deeplinks/my_deeplink_manager.h"
#include "home/header/ui_header.h"
#include "home/scene/scene_home.h"
#include "platform/ad_service.h"
#include "platform/notices.h"
#include "progression/daily_challenge/daily_challenge_utils.h"
#include "rules/setup/offline_mgr.h"
#include "run/modes/story/scene_story_mode.h"
#include "run/state/game_data_manager.h"

namespace {

// loading_phrase may reach this value, which means that the last phase is over; it is then no
// longer an index into the table.
constexpr int kPhases = std::size(SceneSplash::LOADING_PHARASE_PERCENT);
// Time alone fills a phase to 95 percent of its share at most; the rest comes when NextPhrase is
// called.
constexpr float kPhaseCap = 0.95f;

// Gives 0 for no requirement, 1 for one that the player may pass over, and 2 for a strict one. The
// setting is searched as plain text: "open0,config1" gives 1 for the first open and 2 for the
// login. The lenient word is looked for first, so it wins when both are present.
int RequireOnline(std::string_view lenient, std::string_view strict) {
    const std::string requirement = MyFirebase::GetRemoteConfigString("require_online", "");
    if (requirement.find(lenient) != std::string::npos) return 1;
    return requirement.find(strict) != std::string::npos ? 2 : 0;
}

std::string Text(std::string_view term, std::string_view fallback, LanguageCategory category) {
    return LanguageUtils::GetLocalizeString(term, fallback, category);
}

std::string Capitals(std::string_view term, std::string_view fallback, LanguageCategory category) {
    return StringUtils::ToUpper(Text(term, fallback, category));
}

// What keeps the save and asks again: the server did not answer, or answered with no reason.
bool IsNoAnswer(int code) {
    return code == ErrorCode::SERVER_ERROR || code == ErrorCode::NO_ANSWER || code == ErrorCode::NONE;
}

std::string RetryLabel() {
    return Capitals("retry", "Retry", LanguageCategory::Default);
}

std::string NoticeTitle() {
    return Capitals("notice", "Notice", LanguageCategory::Default);
}

}  // namespace

int SceneSplash::CheckRequireOnlineFirstOpen() {
    return RequireOnline("open0", "open1");
}

int SceneSplash::CheckRequireOnlineLogin() {
    return RequireOnline("config0", "config1");
}

const char* SceneSplash::RunSceneOf(GameMode mode) {
    return ModeRows::Of(mode).scene.data();
}

void SceneSplash::OnCreate() {
    LocalNotificationMgr::getInstance().InitLocalNotification();
}

void SceneSplash::OnStart() {
    UIHeader& header = UIHeader::getInstance();
    header.Hide();
    header.UpdateCountFx();
    PopupLoading::Hide();
    MyScene::OnStart();
    // Made now, so that the clock hears the app leave and come back.
    MyTimeManager::getInstance();
    MyTimeManager::LogTimeOpenGame();
    // The phase state is set before the steps below, as InitApp already logs the seconds since the
    // phase began. loadingProgress counts in percent while SetBar takes a fraction, hence 5 here
    // and 0.05 on the next lines.
    loading_phrase = 0;
    loading_time_start = Time::RealNow();
    loadingProgress = 5;
    SetBar(0.05f);
    SetSegment();
    GamePlayerPrefs::IncreaseOpenGameCount();
    DBHelper::ClearCache();
    if (m_SplashLoader) m_SplashLoader->UpdateUI();
    // Not awaited: the steps below read its values as they come to them.
    MyFirebase::getInstance().InitAsync();
    LanguageUtils::CheckLanguage();
    LanguageUtils::UseStoredLanguage();
    GameConfigManager::getInstance().CheckUpdateGameVersion();
    InitApp();
}

void SceneSplash::Update() {
    // Past the last phase the index would leave the table, so the bar stays as NextPhrase set it.
    if (loading_phrase >= kPhases) return;
    const float share = LOADING_PHARASE_PERCENT[loading_phrase];
    // With 20 percent passed and a share of 30, half of PHRASE_TIME gives (30 * 0.5 + 20) / 100 =
    // 0.35. From 95 percent of PHRASE_TIME on, the bar waits at 0.485.
    SetBar((share * std::min(SecondsSincePhaseStart() / PHRASE_TIME, kPhaseCap) + loadingProgress) / 100);
}

void SceneSplash::NextPhrase() {
    ++loading_phrase;
    loading_time_start = Time::RealNow();
    loadingProgress = 0;
    // The sum is taken afresh from the table, which drops the starting 5. The bound matters
    // because LoadPlayerData calls this on each retry, so the index can grow beyond the number of
    // phases.
    for (int i = 0; i < std::min(loading_phrase, kPhases); ++i) loadingProgress += LOADING_PHARASE_PERCENT[i];
    SetBar(loadingProgress / 100);
}

void SceneSplash::InitApp() {
    MyDeeplinkManager::getInstance().InitDeeplink();
    CheckFirstOpen();
    SoundManager::UpdateSoundMusicSetup();
    TKGameLog::LogEvent("load_flash_screen", {{"time_elapse", SecondsSincePhaseStart()}});
    // Sign-in below starts whatever this update answers; the callback does no more than refresh
    // the loader.
    GameConfigManager::getInstance().CheckUpdateGameConfig(Bind(this, &SceneSplash::OnUpdateGameConfigComplete));
    GameTime::start_game_time() = WallClock::UtcNow();
    CheckLogin();
}

void SceneSplash::CheckFirstOpen() {
    // The stored flag limits the event and the first-session notifications to one launch; the
    // session-start call after it is made on each.
    if (GamePlayerPrefs::GetInt(GamePlayerPrefs::PREF_FIRST_OPEN) < 1) {
        TKGameLog::LogEvent(TKGameLogCode::tk_first_open);
        GamePlayerPrefs::SetInt(GamePlayerPrefs::PREF_FIRST_OPEN, 1);
        LocalNotificationMgr::getInstance().SendFirstSessionNotifications();
    }
    LocalNotificationMgr::getInstance().SendNotiSessionStart(false);
}

void SceneSplash::SetSegment() {
    // Which property should carry the map segment is still open; the account's name is where it has always gone.
    if (const int segment = GamePlayerPrefs::GetInt(GamePlayerPrefs::PREF_USER_MAP_SEGMENT); segment >= 1)
        TKGameLog::SetFirebaseUserProperty("username", std::to_string(segment));
}

void SceneSplash::OnUpdateGameConfigComplete(bool ok) {
    // The answer may arrive when this scene is no longer active, and the loader is then left
    // alone.
    if (!ok || !IsActive()) return;
    if (m_SplashLoader) m_SplashLoader->UpdateUI();
}

void SceneSplash::CheckLogin() {
    // Passing false keeps a save that is already on the device; a new one is made only if there is
    // none.
    APIHelper::GetPlayerToken().empty() ? RunOfflineMission(false) : Login(true);
}

// nextPhrase is false when OnLoginAnotherDevice comes back here, so that the bar does not count
// the sign-in phase twice.
void SceneSplash::Login(bool nextPhrase) {
    if (nextPhrase) NextPhrase();
    APIHelper::RequestDate([](bool ok, int code, const auto&) { SimpleLog::Log("Server time", ok, code); });
    // Tested again although CheckLogin did so, because OnLoginAnotherDevice enters with a token
    // fresh from a server answer, and that could be empty.
    if (APIHelper::GetPlayerToken().empty()) return RunOfflineMission(false);

    APIHelper::LoginDevice(Bind(this, [this](bool ok, int code, const Shared<LoginResponse>& response) {
        if (ok) {
            // The sign-in can succeed with no player row on the device. LoadPlayerData then finds
            // no save and fetches the server's copy.
            const Shared<DBPlayer> player = DBHelper::GetPlayer();
            if (player) {
                SimpleLog::Log("Login device", player->username, player->uid);
                if (GamePlayerPrefs::IsSaveOneSignalID()) OneSignalManager::getInstance().SetUserID(player->uid);
                Services::Get<AdService>().SetUserId(player->uid);
            }
            // Stored instead of passed along, so the wish to reload outlasts a failed load;
            // LoadPlayerData clears it once the copy is in.
            if (response && response->data && response->data->need_reload) GamePlayerPrefs::SetReloadPlayerData(1);
            TKGameLog::SetFirebaseUserProperty(Shared<DBPlayer>(), Shared<DBGameData>());
            return LoadPlayerData();
        }
        // An answer that names no reason, such as "{}", rejects nothing: the save on this device stays.
        if (IsNoAnswer(code)) return AskRetryLogin(code);
        // Must come before the general refusal, which would try to make the account again from
        // this device's save.
        if (code == ErrorCode::ALREADY_LOGIN_ANOTHER_DEVICE) return OnLoginAnotherDevice();
        OnSignInRefused(code);
    }));
}

// Without a save there is nothing to make the account again from, so a new player starts at once.
// With one, the account is reclaimed first, and the save is replaced only if the server gives a
// definite refusal to that too.
void SceneSplash::OnSignInRefused(int code) {
    if (!HasSave()) return ReplaceSave(RefusalNotice(code));
    AccountReclaim::Reclaim(Bind(this, [this, code](bool ok, int reclaimCode) {
        if (ok) {
            Services::Get<Notices>().Add(Text("save_account_restored",
                                              "The server no longer knew this device's account. It has been made "
                                              "again from the save on this device.",
                                              LanguageCategory::Default));
            // The backend's copy is the empty one now.
            GamePlayerPrefs::SetReloadPlayerData(0);
            return LoadPlayerData();
        }
        // The server did its part and the device could not write the result. Falling through to
        // ReplaceSave would set aside a save that was not refused.
        if (reclaimCode == ErrorCode::NOT_SAVED)
            return ShowStorageTrouble(
                {"refusal_account_made_again", "the account that the server made again for it could not be written"});
        if (IsNoAnswer(reclaimCode)) return AskRetryLogin(reclaimCode);
        // Names the code of the sign-in, not of the reclaim, as the notice speaks of the sign-in.
        ReplaceSave(RefusalNotice(code));
    }));
}

// The order matters: if the old save cannot be kept, the method ends with the save in place and no
// notice of a new player. RunOfflineMission(true) then starts anew without keeping a second copy.
void SceneSplash::ReplaceSave(std::string reason) {
    if (!Guarded([] { DBService::getInstance().KeepBeforeReplacing(); })) return;
    Services::Get<Notices>().Add(std::move(reason));
    RunOfflineMission(true);
}

std::string SceneSplash::RefusalNotice(int code) {
    // The pattern is a translated text, so fmt can check it only while running. A translation may
    // use the one argument; a malformed pattern, or one that asks for more arguments, makes fmt
    // throw.
    return fmt::format(
        fmt::runtime(Text("save_sign_in_refused",
                          "The server did not accept this device's sign-in ({}), so a new player has been started.",
                          LanguageCategory::Default)),
        ErrorMgr::getErrorCodeString(code));
}

// A save counts only when both the player and the game row can be read. A database error counts as
// no save instead of stopping the start-up, so the callers go on to fetch a copy or start anew.
bool SceneSplash::HasSave() {
    try {
        return DBHelper::GetPlayer() && DBHelper::GetGameData();
    } catch (const DatabaseError& error) {
        Log::Warning("{}", error.what());
        return false;
    }
}

// Runs a step that touches storage and gives true only if it finished. On false the popup is
// already up and its Retry restarts the scene, so the caller must return without opening anything
// else. Besides database errors it catches std::system_error, which includes the filesystem
// library's errors; other exceptions pass through.
bool SceneSplash::Guarded(const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const DatabaseError& error) {
        ShowStorageTrouble(RefusalWords::Of(error.what()), error.what());
    } catch (const std::system_error& error) {
        ShowStorageTrouble(RefusalWords::Of(error.what()), error.what());
    }
    return false;
}

void SceneSplash::ShowStorageTrouble(RefusalWords why, std::string_view error) {
    // Callers that know only a server code pass no error text, and the English reason is logged in
    // its place. The player sees the translated reason, not the raw error.
    Log::Warning("Start-up cannot write the save: {}", error.empty() ? why.english : error);
    PopupLoading::Hide();
    const std::string message = fmt::format(
        fmt::runtime(Text("save_cannot_write",
                          "The game cannot write its save ({}). Your save is left as it is. Free some space on the "
                          "device, then tap Retry.",
                          LanguageCategory::Default)),
        Text(why.term, why.english, LanguageCategory::Default));
    PopupMessage::Show(message, NoticeTitle(), RetryLabel(), Bind(this, &SceneSplash::Restart), true);
}

void SceneSplash::Restart() {
    // Loads the splash again, so a failed step is reached through the checks before it and not
    // resumed halfway.
    SceneConfig::LoadScene(SceneConfig::SCENE_SPLASH, false);
}

// The old save is kept aside before anything else changes. A player without a sign-in record
// cannot fetch the account and becomes a new player here. With a record, the provider sign-in
// yields a new token, the local rows are cleared, and Login runs once more with a reload due.
void SceneSplash::OnLoginAnotherDevice() {
    namespace SignIn = ExternalModules::LoginManager;
    PopupLoading::Show("Loading");
    std::optional<SignIn::LoginData> record = SignIn::GetLoginData();
    if (!Guarded([] { DBService::getInstance().KeepBeforeReplacing(); })) return;
    if (!record) {
        return ReplaceSave(Text("save_other_device_guest",
                                "This account was signed in on another device, so a new player has been started here.",
                                LanguageCategory::Default));
    }
    Services::Get<Notices>().Add(Text("save_other_device",
                                      "This account was signed in on another device, so this device takes the "
                                      "account's copy from the server.",
                                      LanguageCategory::Default));
    record->update_type = 2;
    if (!Guarded([] { OfflineMgr::InitData(); })) return;
    record->Normalize();
    APIHelper::LoginWithFirebase(*record, Bind(this, [this](bool ok, int, const Shared<FBLoginResponse>& response) {
        // The previous save was kept above, so a failed provider sign-in can go on with a new
        // player.
        if (!ok || !response || !response->data) return RunOfflineMission(true);
        // Must precede Login, which reads the stored token and goes offline when it is empty. The
        // rows are cleared only after the server has answered with data.
        APIHelper::SetPlayerToken(response->data->token);
        if (!Guarded([] { DBHelper::ClearAllPlayerData(); })) return;
        // Nothing of the account is left on the device, so whatever the next sign-in says, it comes from the backend.
        GamePlayerPrefs::SetReloadPlayerData(1);
        Login(false);
    }));
}

// Decides what the player may do when the server gives no usable answer. A due reload allows Retry
// alone; a missing save allows Retry or a new player; otherwise the remote "require_online"
// setting chooses.
void SceneSplash::AskRetryLogin(int errorCode) {
    const std::string message = ErrorMgr::getErrorCodeString(errorCode);
    const std::string title = Capitals("connect_server_fail", "Connect to server fail!", LanguageCategory::Default);
    const auto retryLater =
        Bind(this, [this] { CallFuncDelay::CallFunc(1, true, Bind(this, &SceneSplash::DoRetryLogin)); });
    // Tested before the rest, because a due reload means that the server's copy is to take the
    // save's place, and playing on with the local one is not offered.
    if (GamePlayerPrefs::IsShouldReloadPlayerData())
        return PopupMessage::Show(message, title, RetryLabel(), retryLater, true);
    if (!HasSave()) {
        // Only the server's copy could bring the save back; the player may wait for it or start anew.
        TKGameLog::LogEvent(TKGameLogCode::show_ask_internet);
        return PopupMessage::Show2Btns(
            Text("save_unreadable_offline",
                 "The save on this device cannot be read, and the server that keeps a copy of it does not answer.",
                 LanguageCategory::Default) +
                "\n" + message,
            title, RetryLabel(), Bind(this, &SceneSplash::DoRetryLogin), NewPlayerLabel(),
            Bind(this, &SceneSplash::StartNewPlayer), PopupMessage::ButtonPosition::Left);
    }

    switch (CheckRequireOnlineLogin()) {
        case 2:
            TKGameLog::LogEvent(TKGameLogCode::show_ask_internet);
            return PopupMessage::Show(message, title, RetryLabel(), retryLater, true);
        case 1:
            TKGameLog::LogEvent(TKGameLogCode::show_ask_internet);
            return PopupMessage::Show2Btns(message, title, RetryLabel(), Bind(this, &SceneSplash::DoRetryLogin),
                                           Text("play_anyway", "Play Anyway", LanguageCategory::Default),
                                           Bind(this, &SceneSplash::ContinueLogin),
                                           PopupMessage::ButtonPosition::Right);
        // No online requirement: the game goes on with the local save, which the HasSave test
        // above has just found.
        default:
            return OpenNextScene();
    }
}

// With false, an existing save is used as it is. With true, a new one is made even over an
// existing save, and the caller must have kept the old one before.
void SceneSplash::RunOfflineMission(bool clearData) {
    if (!Guarded([&] {
            // This return leaves only the step, so Guarded gives true and the method continues
            // with the save it found.
            if (!clearData && HasSave()) return;
            // Rows of a save whose account or game row is gone are still the player's, and with no token no server
            // holds a copy of them. A save that is cleared on purpose was kept already.
            if (!clearData) DBService::getInstance().KeepBeforeReplacing();
            OfflineMgr::InitData();
        }))
        return;
    // The start of the remote configuration sets these two as well, but it is not awaited, so this
    // path cannot count on it.
    GamePlayerPrefs::SetInt(GamePlayerPrefs::PREF_LAST_CONFIG, Constants::CONFIG_VERSION);
    APIHelper::CONFIG_SET_NAME() = MyFirebase::GetConfigSetName();
    if (MyUtils::CheckInternet()) {
        MyMaxSDKManager::getInstance().LoadInterstitial(false);
        MyMaxSDKManager::getInstance().LoadRewardedAd(false);
    }
    CheckInternetBeforePlay();
}

// Runs again on each retry and reads both the connection and the requirement anew. Being online,
// or having no requirement, is enough to play.
void SceneSplash::CheckInternetBeforePlay() {
    PopupLoading::Hide();
    const int requirement = CheckRequireOnlineFirstOpen();
    if (MyUtils::CheckInternet() || requirement < 1) return PlayAnyway();
    AskActiveInternet(requirement);
}

void SceneSplash::AskActiveInternet(int type) {
    TKGameLog::LogEvent(TKGameLogCode::show_ask_internet);
    const std::string message =
        Text("ask_internet", "Please turn on your internet connection for the game to load more resources!",
             LanguageCategory::Common);
    // Type 2 leaves Retry as the only button; type 1 adds a way to play offline.
    if (type == 2)
        return PopupMessage::Show(message, NoticeTitle(), RetryLabel(), Bind(this, &SceneSplash::RetryInternet), true);
    PopupMessage::Show2Btns(message, NoticeTitle(), RetryLabel(), Bind(this, &SceneSplash::RetryInternet),
                            Text("play_anyway", "Play Anyway", LanguageCategory::Default),
                            Bind(this, &SceneSplash::PlayAnyway), PopupMessage::ButtonPosition::Right);
}

void SceneSplash::RetryInternet() {
    // CheckInternetBeforePlay hides this popup again as its first step.
    PopupLoading::Show("Loading...");
    CallFuncDelay::CallFunc(1, true, Bind(this, &SceneSplash::CheckInternetBeforePlay));
}

// Fetches the server's copy when there is no readable save or when the present one is to be
// replaced; otherwise the local save is used. It is also the target of the Retry buttons in
// AskRetryLoadGears.
void SceneSplash::LoadPlayerData() {
    NextPhrase();
    const bool hasSave = HasSave();
    if (hasSave && !APIHelper::ShouldReplaceSave()) return OpenNextScene();
    // The exchange marks the save as kept on the first attempt, so a retry in this scene does not
    // keep it again. Without a save the test stops before the flag is touched.
    if (hasSave && !std::exchange(m_IsSaveKept, true) &&
        !Guarded([] { DBService::getInstance().KeepBeforeReplacing(); }))
        return;
    // hasSave is captured from before the load. Asking again in the callback would find the
    // freshly loaded save, and the notice of a restored save would not be given.
    APIHelper::LoadPlayerData(Bind(this, [this, hasSave](bool ok, int code, const auto&) {
        // Tested before the general failure, whose Retry would fetch again and not tell the player
        // that the device could not write.
        if (code == ErrorCode::NOT_SAVED)
            return ShowStorageTrouble({"refusal_server_copy", "the server's copy of it could not be written"});
        if (!ok) return AskRetryLoadGears(code);
        // A reload that was asked for is not a loss, so it gets no notice. The flag has to be read
        // here, before it is cleared below.
        if (!hasSave && !GamePlayerPrefs::IsShouldReloadPlayerData())
            Services::Get<Notices>().Add(Text("save_restored",
                                              "The save on this device was missing or could not be read. It has been "
                                              "loaded again from the server.",
                                              LanguageCategory::Default));
        GamePlayerPrefs::SetReloadPlayerData(0);
        OpenNextScene();
    }));
}

void SceneSplash::AskRetryLoadGears(int errorCode) {
    const std::string message = ErrorMgr::getErrorCodeString(errorCode);
    // Asked afresh, not taken from LoadPlayerData. A save that is due to be replaced gives no way
    // on but Retry.
    if (HasSave())
        return PopupMessage::Show(message, NoticeTitle(), RetryLabel(), Bind(this, &SceneSplash::LoadPlayerData), true);
    // With nothing on the device to play, the server's copy is not the only way on.
    PopupMessage::Show2Btns(
        Text("save_not_loaded", "The save on this device cannot be read, and the server's copy could not be loaded.",
             LanguageCategory::Default) +
            "\n" + message,
        NoticeTitle(), RetryLabel(), Bind(this, &SceneSplash::LoadPlayerData), NewPlayerLabel(),
        Bind(this, &SceneSplash::StartNewPlayer), PopupMessage::ButtonPosition::Left);
}

// Goes through ReplaceSave, so even a save that cannot be read is kept aside first.
void SceneSplash::StartNewPlayer() {
    ReplaceSave(Text("save_started_anew", "A new player has been started.", LanguageCategory::Default));
}

std::string SceneSplash::NewPlayerLabel() {
    return Text("save_start_new", "New player", LanguageCategory::Default);
}

void SceneSplash::OpenNextScene() {
    CallFuncDelay::CallFunc(0, true, Bind(this, &SceneSplash::TellNotices));
}

// Shows the waiting notices in one popup, whose OK button leads back here. The next scene opens
// when Take returns none, so a notice added while the popup is open is still told.
void SceneSplash::TellNotices() {
    const std::vector<std::string> notices = Services::Get<Notices>().Take();
    if (notices.empty()) return DoOpenNextScene();
    PopupLoading::Hide();
    std::string message;
    // The line break goes before each notice but the first: "A" and "B" become "A", a break, "B".
    for (const std::string& notice : notices) message += (message.empty() ? "" : "\n") + notice;
    PopupMessage::Show(message, NoticeTitle(), "OK", Bind(this, &SceneSplash::TellNotices));
}

void SceneSplash::DoOpenNextScene() {
    // Whichever road led here, the game opens on a save: one that could not be read and not be fetched is kept
    // aside and a new player starts.
    if (!HasSave()) {
        // The copy is taken before InitData makes the new save; if either fails, the popup is up
        // and no scene opens.
        if (!Guarded([] {
                DBService::getInstance().KeepBeforeReplacing();
                OfflineMgr::InitData();
            }))
            return;
    }
    // From here on a save was either found or just made, which the reads below build on.
    GameConfigManager::getInstance().LoadInitValues();
    const bool finishedTutorial = UserData::GetIsFinishTut();
    GamePlayerPrefs::SetReloadPlayerData(0);
    DBHelper::ForceReloadHeroConfigs();
    GameDataManager::getInstance().LoadHeroData();
    MyTimeManager::SetToday();
    StartupCheck::CheckOnOpenGame();
    UserSegmentManager::CheckMyUserSegment();
    ATTUtils::CheckAndShowATT("splash");
    TKGameLog::LogEvent("load_splash_complete", {{"time", MyTimeManager::GetTimeFromOpenGame()}});
    // A player who has not finished the tutorial goes straight into a story run and does not see
    // the home scene first.
    if (finishedTutorial) return GoToHomeScene();

    // A remote value of 1 or more leaves the tutorial request unset; the first story run opens
    // either way.
    if (MyFirebase::GetRemoteConfigInt("disable_tut", 0) < 1) GamePlayerPrefs::SetInt("pref_should_show_tut", 1);
    GameDataManager& run = GameDataManager::getInstance();
    // The run state is filled in before the scene loads: story mode, standard play, world 1, with
    // both scales at 1.
    run.m_GameMode = GameMode::StoryMode;
    run.m_GameplayType = PlayType::Standard;
    run.m_CurWorld = 1;
    run.m_WorldScale = run.m_PerkScale = 1;
    UserData::SaveCurWorldID(1, true);
    TKGameLog::LogEvent("flash_to_tut", {{"elapse_time", SecondsSincePhaseStart()}});
    TKGameLog::LogScreen("StoryMode", "Splash");
    SoundConfig::getInstance().StopAllMusic();
    // Counts the start in the story total and in the counter for world 1. Both live in the game
    // row, so they are saved together before the scene changes.
    if (const Shared<DBGameData> gameData = DBHelper::GetGameData()) {
        ++gameData->data->play_story_mode_count;
        ++gameData->data->GetGamePlayCount(GameMode::StoryMode, 1)->m_PlayCount;
        DBHelper::SaveGameData(gameData);
    }
    SceneConfig::LoadSceneWithLoadingScreen(SceneConfig::SCENE_STORY_MODE, true, false);
}

// Goes home when no run is saved or when a saved daily challenge is out of date; any other saved
// run is handed to OfferSavedRun.
void SceneSplash::GoToHomeScene() {
    APIHelper::GetPlayerToken();
    TKGameLog::LogEvent("flash_to_home", {{"elapse_time", SecondsSincePhaseStart()}});
    GamePlayerPrefs::SetString("pref_splash_screen_bg", DBHelper::GetConfigString("splash_name", ""));
    if (GamePlayerPrefs::IsSaveOneSignalID())
        if (const Shared<DBGameData> game = DBHelper::GetGameData())
            OneSignalManager::getInstance().SendTag("player_level", std::to_string(game->level));
    SceneHome::launch().show_ads_open = show_ads_open;
    TKGameLog::LogScreen(SceneConfig::SCENE_HOME, SceneConfig::SCENE_SPLASH);

    GameDataManager& run = GameDataManager::getInstance();
    const bool saved = GameDataManager::IsSavedMission();
    if (!run.m_Hero_UID.empty()) GamePlayerPrefs::SaveCurHeroID(run.m_Hero_UID);
    if (!saved) return DoGoToHome();
    if (run.m_GameMode == GameMode::DailyChallenge) {
        // A daily challenge's run is resumed only on the day of its rules.
        const Shared<DBGameData> game = DBHelper::GetGameData();
        // A missing game row gives no challenge data, which the next test treats like an outdated
        // one.
        const Shared<DailyChallengeData> day = game ? game->data->GetDailyChallengeData() : nullptr;
        // If the challenge's date is the 4th and today is the 5th, the run is cleared and the
        // player goes home. Data that does not validate ends the same way.
        if (!day || DailyChallengeUtils::GetDailyChallengeTime().Date() != GameDay::Today() || !day->Validate()) {
            run.ClearMissionData();
            return DoGoToHome();
        }
        // The resumed run takes its advantage and disadvantage from the day's data, once that has
        // passed the test above.
        run.m_DailyChallengeAdvantage = day->advantage;
        run.m_DailyChallengeDisadvantage = day->disadvantage;
    }
    OfferSavedRun(run.m_GameMode);
}

void SceneSplash::OfferSavedRun(GameMode mode) {
    // The button callbacks run after this method has returned, so they hold their own copy. The
    // events for asking, cancelling and confirming thus carry the same world.
    const LogParams world{{"world", UserData::GetCurWorldID()}};
    if (MyFirebase::GetRemoteConfigInt("saved_game_start_15", 0) >= 1) {
        // No question: the run opens paused, in the scene of its own mode.
        SceneConfig::getInstance().m_ContinueRequestExist = true;
        return OpenSavedRun(mode);
    }
    // Set on this path too, so a true left from an earlier start does not stay in the shared
    // object.
    SceneConfig::getInstance().m_ContinueRequestExist = false;
    TKGameLog::LogEvent(TKGameLogCode::room_restart_ask, world);
    PopupMessage::Show2Btns(Text("msg_play_previous", "Resume previous progress?", LanguageCategory::Home),
                            Text("cancel", "Cancel", LanguageCategory::Ingame),
                            Bind(this,
                                 [this, world] {
                                     // Cancelling discards the saved run before going home;
                                     // closing the question this way cannot be undone from here.
                                     GameDataManager::getInstance().ClearMissionData();
                                     TKGameLog::LogEvent(TKGameLogCode::room_restart_cancel, world);
                                     DoGoToHome();
                                 }),
                            Text("confirm", "Confirm", LanguageCategory::Common),
                            Bind(this,
                                 [this, mode, world] {
                                     OpenSavedRun(mode);
                                     TKGameLog::LogEvent(TKGameLogCode::room_restart_ok, world);
                                 }),
                            PopupMessage::ButtonPosition::Left);
}

void SceneSplash::OpenSavedRun(GameMode mode) {
    // A mode whose row has no opener falls back to the story scene.
    if (const auto open = ModeRows::Of(mode).open) return open(false);
    SceneStoryMode::Open();
}

void SceneSplash::DoGoToHome() {
    // The launch values are written before the load is requested, so that they are in place when
    // the home scene starts.
    SceneHome::launch().FROM_SCENE = SceneConfig::SCENE_SPLASH;
    SceneHome::launch().start_chest_due = true;
    SceneConfig::LoadScene(SceneConfig::SCENE_HOME, false);
}

void SceneSplash::ShowRandomTip(int count) {
    if (count < 1 || !txtTip) return;
    // The + 1 serves a Range whose upper end is exclusive: a count of 3 draws among loading_tip_1
    // to loading_tip_3. The fallback is empty, so a tip without a text leaves the label as it is.
    const std::string tip = LanguageUtils::GetLocalizeString(fmt::format("loading_tip_{}", Random::Range(1, count + 1)),
                                                             "", LanguageCategory::Default);
    if (!tip.empty()) txtTip->SetText(tip);
}

void SceneSplash::SetBar(float value) {
    if (m_PrgBar) m_PrgBar->SetFillAmount(value);
}

// NextPhrase resets the start, so the events that log this value give the time in the current
// phase, not the time since launch.
float SceneSplash::SecondsSincePhaseStart() const {
    return Time::RealNow() - loading_time_start;
}
