#pragma once

#include <string>

#include "foundation/singletons/singleton_object.h"

// The game's scenes by name, and the ways to open one. Every change of scene writes the save to the database first.
class SceneConfig : public SingletonObject<SceneConfig> {
public:
    static constexpr char SCENE_SPLASH[] = "SplashScreen";
    static constexpr char SCENE_CHECK_ASSETS[] = "SceneCheckAssets";
    static constexpr char SCENE_HOME[] = "Home 1";
    static constexpr char SCENE_EQUIPMENT[] = "SceneEquipment";
    static constexpr char SCENE_UPGRADE[] = "SceneUpgrade";
    static constexpr char SCENE_CHEST[] = "SceneChest";
    static constexpr char SCENE_INVENTORY[] = "SceneInventory";
    static constexpr char SCENE_SHOP[] = "SceneShop";
    static constexpr char SCENE_WORLD[] = "SceneWorld";
    static constexpr char SCENE_LOGIN[] = "SceneLogin";
    static constexpr char SCENE_STORY_MODE[] = "StoryMode";
    static constexpr char SCENE_BOSS_RAID_MODE[] = "BossRaidMode";
    static constexpr char SCENE_EVENT[] = "SceneEvent";
    static constexpr char SCENE_ENDLESS[] = "EndlessMode";
    static constexpr char SCENE_LEADER_BOARD[] = "SceneLeaderboard";

    using Progress = Action<float>;
    using Finish = Action<>;

    // Lives to the end of the app, so the loads that it runs outlast the scenes they replace.
    static SceneConfig& getInstance() { return SingletonObject::getInstance("SceneConfig"); }
    static const std::string& GetCurScene();

    // Behind the loading overlay when `showLoading` is set, and at normal speed.
    static void LoadScene(const std::string& sceneName, bool showLoading);
    // Behind the full loading screen with its progress bar; also queues the upload of the save.
    static void LoadSceneWithLoadingScreen(const std::string& sceneName, bool autoHideLoading, bool disableAds);

    // Reports 0 first, then steps of 0.1 while the screen fills, then the real load's share, and 1 once that passes
    // 0.9: never a value between 0.9 and 1.
    void LoadSceneAsync(const std::string& sceneName, Progress progressCallback, Finish finishCallback);
    // Writes nothing.
    void LoadSceneAsyncSimple(const std::string& sceneName, Finish finishCallback);
    // The next load with progress then opens the run's settings, paused.
    void SetContinueRequest(bool Existence) { m_ContinueRequestExist = Existence; }
    // How that opens them: the run registers it before main, so that the scenes sit below it.
    static void SetRunSettingsOpener(void (*open)());

    bool m_ContinueRequestExist = false;

private:
    Routine LoadPlain(std::string sceneName, Finish finishCallback);
    Routine LoadWithProgress(std::string sceneName, Progress progressCallback, Finish finishCallback);
};
