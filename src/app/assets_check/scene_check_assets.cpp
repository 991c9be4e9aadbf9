/*
 * Runs one resource check from start to hand-over: OnStart binds callbacks on the shared
 * AssetBundleManager and has it prepare, a successful preparation starts the download, and a
 * finished download runs the stored next step half a second later. A failed preparation is first
 * retried without asking, while a failed download asks the player at once; both lead to
 * RetryDownload, which counts the attempt and checks again or leaves for the splash. The mode flag
 * and the next step are static, so they can be set before the scene exists.
 */
#include "app/assets_check/scene_check_assets.h"

#include "data/enums/game_mode.h"
#include "data/modes/mode_row.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/log/tk_game_log_code.h"
#include "foundation/popups/popup_message.h"
#include "foundation/scenes/scene_config.h"
#include "foundation/sound/sound_config.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/platform_utils.h"
#include "foundation/util/string_utils.h"
#include "run/state/game_data_manager.h"

namespace {

// Preparation failures met with m_CountRetry at 0 and 1 retry on their own; the one met at 2 goes
// to LastRetry.
constexpr int kSilentRetries = 2;
// Compared after the count has gone up: retries 1 and 2 check again in place, and the third leaves
// for the splash unless the additional mode is on.
constexpr int kRetriesBeforeSplash = 3;

std::string Text(std::string_view term, std::string_view fallback) {
    return LanguageUtils::GetLocalizeString(term, fallback, LanguageCategory::Default);
}

std::string Capitals(std::string_view term, std::string_view fallback) {
    return StringUtils::ToUpper(Text(term, fallback));
}

// No whole answer came: the device is offline or the host out of reach.
bool IsNetworkError(const AssetBundleManager::Failure& failure) {
    // An empty failure does not count as a network error, so it gets the general message.
    return failure && failure->status == 0;
}

float Megabytes(int64_t bytes) {
    return static_cast<float>(MyUtils::ConvertBytesToMb(bytes));
}

}  // namespace

Action<>& SceneCheckAssets::ActionNext() {
    // A function-local static, so a caller can leave the step before the scene is loaded, and it
    // does not go away with the scene.
    static Action<> next;
    return next;
}

bool SceneCheckAssets::IS_ADDITIONAL_ASSETS = false;

void SceneCheckAssets::DownloadAsset(bool additional, Action<> next) {
    // Both statics are set before the load, because the new scene reads the flag as soon as it
    // starts its check.
    IS_ADDITIONAL_ASSETS = additional;
    ActionNext() = std::move(next);
    SceneConfig::LoadScene(SceneConfig::SCENE_CHECK_ASSETS, false);
}

void SceneCheckAssets::OnStart() {
    CheckToDownloadAssets();
    TKGameLog::LogEvent(TKGameLogCode::start_check_bundle);
}

// Empties the slots that DoDownloadAsset bound to this scene, so that a manager which lives on
// does not report to a scene that has gone. Without a manager there is nothing to unbind.
void SceneCheckAssets::OnDestroy() {
    AssetBundleManager* manager = InstanceOf<AssetBundleManager>().Get();
    if (!manager) return;
    // The next scene starts only after this one has gone, so these are still this scene's.
    manager->m_OnPrepareFail = manager->m_OnDownloadFail = {};
    manager->m_OnPrepareSuccess = manager->m_OnDownloadStart = manager->m_OnDownloadComplete = {};
    manager->m_OnProgress = {};
}

void SceneCheckAssets::CheckToDownloadAssets() {
    msgCheckRes = Text("check_resource", "Checking resources");
    if (txtTip) txtTip->SetText(msgCheckRes);
    // Stays hidden until OnDownloadProgress knows a total, so a check that downloads nothing shows
    // only the tip.
    if (m_PrgBar) m_PrgBar->SetActive(false);
    DoDownloadAsset();
}

void SceneCheckAssets::DoDownloadAsset() {
    SetBar(0);
    AssetBundleManager& manager = AssetBundleManager::getInstance();
    // The callbacks are in place before the request below, so that an answer given during that
    // call is not missed. Every retry binds them anew.
    manager.m_OnPrepareFail = Bind(this, &SceneCheckAssets::OnPrepareFail);
    manager.m_OnPrepareSuccess = Bind(this, &SceneCheckAssets::OnPrepareSuccess);
    manager.m_OnDownloadFail = Bind(this, &SceneCheckAssets::OnDownloadFail);
    manager.m_OnDownloadStart = Bind(this, &SceneCheckAssets::OnDownloadStart);
    manager.m_OnDownloadComplete = Bind(this, &SceneCheckAssets::OnDownloadSuccess);
    manager.m_OnProgress = Bind(this, &SceneCheckAssets::OnDownloadProgress);
    IS_ADDITIONAL_ASSETS ? manager.DownloadAdditionalAssets() : manager.DownloadCommonAssets();
}

void SceneCheckAssets::OnPrepareSuccess() {
    // Read here and again in OnDownloadStart, so the percentages follow the total that the manager
    // holds when the download begins.
    m_TotalDownloadSize = Megabytes(AssetBundleManager::getInstance().m_TotalDownloadBytes);
    AssetBundleManager::getInstance().StartDownloadAssets(0);
}

void SceneCheckAssets::OnPrepareFail(const AssetBundleManager::Failure& failure) {
    AssetBundleManager& manager = AssetBundleManager::getInstance();
    // Everything is on the device already: the download only reads it back.
    if (manager.m_HasCache) return manager.StartDownloadAssets(0);
    // The URL stays empty: the failure came before the download of the listed bundles was started
    // from here.
    TrackDownloadFail(IsNetworkError(failure), "");
    const std::string message = FailureMessage(failure);
    // Only RetryDownload raises the count. In the common mode the first two failures retry after a
    // second, the third shows the popup, and its Retry button brings the count to 3, which leads
    // to the splash.
    if (m_CountRetry >= kSilentRetries) return LastRetry(message);
    Invoke("RetryDownload", 1, [this] { RetryDownload(); });
}

void SceneCheckAssets::OnDownloadStart() {
    m_TotalDownloadSize = Megabytes(AssetBundleManager::getInstance().m_TotalDownloadBytes);
}

void SceneCheckAssets::OnDownloadProgress(float) {
    const std::string label = Text("download_resource", "Downloading resources");
    const float downloaded = Megabytes(AssetBundleManager::getInstance().m_CurDownloadedBytes);
    // With no total yet the share would divide by zero, so the bar stays empty and the tip keeps
    // its text.
    if (m_TotalDownloadSize <= 0) return SetBar(0);
    // With 5 of 20 MB in, the share is 0.25: the bar fills to a quarter and the tip ends in
    // "5.00/20.00(MB) (25.00 %)".
    const float share = downloaded / m_TotalDownloadSize;
    if (m_PrgBar) m_PrgBar->SetActive(true);
    SetBar(share);
    if (txtTip)
        txtTip->SetText(
            fmt::format("{}: {:.2f}/{:.2f}(MB) ({:.2f} %)", label, downloaded, m_TotalDownloadSize, share * 100));
}

void SceneCheckAssets::OnDownloadFail(const AssetBundleManager::Failure& failure) {
    const AssetBundleManager& manager = AssetBundleManager::getInstance();
    const int index = manager.m_CurIndex;
    // The current index may lie outside the list, so the URL is looked up only after both bounds
    // have been checked.
    const bool known = failure && index >= 0 && index < std::ssize(manager.m_ListABDownload);
    TrackDownloadFail(IsNetworkError(failure), known ? manager.m_ListABDownload[index]->m_URL : "");
    // There is no silent retry here, but the button still goes through RetryDownload, so these
    // attempts use up the same count as failed preparations.
    PopupMessage::Show(FailureMessage(failure), Text("check_resource", "Checking resources"),
                       Capitals("retry", "Retry"), Bind(this, &SceneCheckAssets::RetryDownload), true);
}

// Decides what is left once the silent retries are used up. The common assets are required, so
// that popup offers only Retry. In the additional mode the story asks the player to choose, and
// other modes go on without the download.
void SceneCheckAssets::LastRetry(const std::string& message) {
    const std::string title = Text("notice_download_fail", "Download resources fail!");
    if (!IS_ADDITIONAL_ASSETS)
        return PopupMessage::Show(message, title, Capitals("retry", "Retry"),
                                  Bind(this, &SceneCheckAssets::RetryDownload), true);
    const bool inStoryMode = ModeRows::Current().storyWorlds;
    if (!inStoryMode) return DoActionNext();
    // Later goes to the home scene and does not run the step that the caller stored.
    PopupMessage::Show2Btns(message, title, Capitals("later", "Later"), Bind(this, &SceneCheckAssets::GoToHome),
                            Capitals("retry", "Retry"), Bind(this, &SceneCheckAssets::RetryDownload),
                            PopupMessage::ButtonPosition::Left, true);
}

void SceneCheckAssets::RetryDownload() {
    // Counted before the event and the threshold below, so both see this attempt included: the
    // first retry is logged as 1.
    ++m_CountRetry;
    TKGameLog::LogEvent(
        TKGameLogCode::retry_check_bundle,
        {{"time_download", AssetBundleManager::getInstance().m_TotalTimeDownload}, {"retry_count", m_CountRetry}});
    if (m_PrgBar) m_PrgBar->SetActive(false);
    if (m_CountRetry < kRetriesBeforeSplash || IS_ADDITIONAL_ASSETS)
        return Invoke("CheckToDownloadAssets", 1, [this] { CheckToDownloadAssets(); });
    Invoke("GoToSplash", 1.2f, [this] { GoToSplash(); });
}

void SceneCheckAssets::TrackDownloadFail(bool offline, const std::string& url) {
    const AssetBundleManager& manager = AssetBundleManager::getInstance();
    TKGameLog::LogEvent(IS_ADDITIONAL_ASSETS ? TKGameLogCode::error_check_bundle_2 : TKGameLogCode::error_check_bundle,
                        {{"time_download", manager.m_TotalTimeDownload},
                         {"downloaded_percent", (m_PrgFill ? m_PrgFill->FillAmount() : 0) * 100},
                         {"total_size", m_TotalDownloadSize},
                         {"is_offline", offline ? 1 : 0},
                         {"url", url}});
}

void SceneCheckAssets::OnDownloadSuccess() {
    const AssetBundleManager& manager = AssetBundleManager::getInstance();
    // With everything cached nothing was fetched, so no finish event is logged.
    if (!manager.m_HasCache)
        TKGameLog::LogEvent(
            IS_ADDITIONAL_ASSETS ? TKGameLogCode::finish_check_bundle_2 : TKGameLogCode::finish_check_bundle,
            {{"time_download", manager.m_TotalTimeDownload}});
    SoundConfig::getInstance().CheckReloadSounds();
    Invoke("DoActionNext", 0.5f, [this] { DoActionNext(); });
}

void SceneCheckAssets::GoToSplash() {
    SceneConfig::LoadScene(SceneConfig::SCENE_SPLASH, true);
}

void SceneCheckAssets::GoToHome() {
    SceneConfig::LoadScene(SceneConfig::SCENE_HOME, true);
}

void SceneCheckAssets::DoActionNext() {
    CallIfSet(ActionNext());
}

std::string SceneCheckAssets::FailureMessage(const AssetBundleManager::Failure& failure) const {
    if (IsNetworkError(failure)) return Text("ask_internet", "Please turn on your internet connection and retry!");
    return Text("download_resource_fail",
                "Download resources fail. Please turn on your internet connection or retry later!");
}

void SceneCheckAssets::SetBar(float value) {
    if (m_PrgFill) m_PrgFill->SetFillAmount(value);
}
