#include "foundation/scenes/scene_config.h"

#include "data/save/game_data.h"
#include "data/save/save_uploads.h"
#include "engine/scene/scenes.h"
#include "foundation/loading/screen_loading.h"
#include "foundation/popups/popup_loading.h"
#include "foundation/util/simple_log.h"

namespace {

// Before the real load the bar fills a little in steps, so that the screen never looks stuck at nothing.
constexpr float kFakeSeconds = 0.1f;
constexpr int kFakeStepsPerDuration = 5;
constexpr float kFakeStepPercent = 10;
// From here on the screen only waits for the scene to appear.
constexpr float kReported = 0.9f;

void Report(const SceneConfig::Progress& progressCallback, float progress) {
    SimpleLog::Log(progress);
    CallIfSet(progressCallback, progress);
}

// Set once, before main, by the run's settings.
constinit void (*gOpenRunSettings)() = nullptr;

}  // namespace

void SceneConfig::SetRunSettingsOpener(void (*open)()) {
    gOpenRunSettings = open;
}

const std::string& SceneConfig::GetCurScene() {
    return Scenes::Current();
}

void SceneConfig::LoadScene(const std::string& sceneName, bool showLoading) {
    Time::SetScale(1);
    if (showLoading) PopupLoading::getInstance().ShowWithMsg("Loading");
    SceneConfig& scenes = getInstance();
    // Whoever showed the overlay, it goes once the scene is there.
    scenes.StartRoutine(scenes.LoadPlain(sceneName, [] { PopupLoading::getInstance().HidePopup(); }));
    DBHelper::PersitGameData();
}

void SceneConfig::LoadSceneWithLoadingScreen(const std::string& sceneName, bool autoHideLoading, bool disableAds) {
    ScreenLoading::getInstance().LoadScene(sceneName, autoHideLoading, disableAds);
    DBHelper::PersitGameData();
    SaveUploads::GameData();
}

void SceneConfig::LoadSceneAsync(const std::string& sceneName, Progress progressCallback, Finish finishCallback) {
    StartRoutine(LoadWithProgress(sceneName, std::move(progressCallback), std::move(finishCallback)));
    DBHelper::PersitGameData();
}

void SceneConfig::LoadSceneAsyncSimple(const std::string& sceneName, Finish finishCallback) {
    StartRoutine(LoadPlain(sceneName, std::move(finishCallback)));
}

Routine SceneConfig::LoadPlain(std::string sceneName, Finish finishCallback) {
    const Shared<SceneLoad> load = Scenes::LoadAsync(sceneName);
    if (!Scenes::Exists(sceneName)) co_return;
    while (!load->isDone) co_await NextFrame();
    SimpleLog::Log("load done");
    CallIfSet(finishCallback);
}

Routine SceneConfig::LoadWithProgress(std::string sceneName, Progress progressCallback, Finish finishCallback) {
    SimpleLog::Log("Do Load Scene", sceneName);
    float percent = 0;
    // On the real clock: a game paused meanwhile, as a run that its own menu pauses, must not hold the load.
    const double fakeEnd = Time::Now(Clock::Real) + kFakeSeconds;
    Report(progressCallback, 0);
    while (!Time::HasReached(Clock::Real, fakeEnd)) {
        percent += kFakeStepPercent;
        Report(progressCallback, percent / 100);
        co_await RealSeconds(kFakeSeconds / kFakeStepsPerDuration);
    }

    const float rest = 100 - percent;
    const Shared<SceneLoad> load = Scenes::LoadAsync(sceneName);
    if (!Scenes::Exists(sceneName)) co_return;
    while (!load->isDone) {
        co_await NextFrame();
        const float progress = (100 - rest + load->progress * rest) / 100;
        Report(progressCallback, progress >= kReported ? 1 : progress);
    }

    SimpleLog::Log("load done");
    if (std::exchange(m_ContinueRequestExist, false)) {
        gOpenRunSettings();
    }
    CallIfSet(finishCallback);
}
