/*
 * Takes one run from map load to win or loss. OnCreate builds the map, its round controller and
 * the hero; OnStart then begins the mission, at once or after the loading image, and StartMission
 * picks the tutorial, a resumed run or a new one. From there the round controller plays the
 * rounds, while events of the run state, which other scenes share, refresh the labels and queue
 * the perk popups. The scene works on its own copy of the mission, m_CurMission, and
 * MISSION_STARTED holds the clock until the fight begins.
 */
#include "run/modes/story/scene_story_mode.h"

#include <cmath>

#include "analytics/log/hero_log.h"
#include "analytics/log/run_log.h"
#include "analytics/run/run_analytics.h"
#include "analytics/run/run_facts_reader.h"
#include "analytics/tracking/game_tracking.h"
#include "combat/hero/hero_controller.h"
#include "combat/input/hero_control_event_handler.h"
#include "data/catalogue/heroes/hero_model.h"
#include "data/catalogue/worlds/db_world_config.h"
#include "data/catalogue/worlds/room_model.h"
#include "data/catalogue/worlds/trap_spawn_config.h"
#include "data/catalogue/worlds/worlds.h"
#include "data/challenge/challenge_mode.h"
#include "data/config/game_config_manager.h"
#include "data/config/game_player_prefs.h"
#include "data/levels/enemy_zone_model.h"
#include "data/modes/mode_row.h"
#include "data/save/game_data.h"
#include "data/save/progress.h"
#include "data/save/tutorial_marks.h"
#include "data/save/user_data.h"
#include "enemies/defense/defense_target.h"
#include "engine/core/random.h"
#include "engine/scene/prefab.h"
#include "engine/time/time.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "foundation/device/android_memory_checker.h"
#include "foundation/loaders/templates.h"
#include "foundation/loading/screen_loading.h"
#include "foundation/popups/home_popups.h"
#include "foundation/remote_config/my_firebase.h"
#include "foundation/scenes/header_bar.h"
#include "foundation/scenes/home_launch.h"
#include "foundation/scenes/scene_config.h"
#include "foundation/singletons/on_back_press_listener.h"
#include "foundation/sound/sound_config.h"
#include "foundation/text/language_utils.h"
#include "foundation/text/locale_format.h"
#include "foundation/text/number_format.h"
#include "foundation/util/call_func_delay.h"
#include "foundation/util/geometry.h"
#include "foundation/util/simple_log.h"
#include "foundation/util/time_utils.h"
#include "platform/crypto.h"
#include "rules/field/camera/game_camera_controller.h"
#include "rules/field/camera/my_camera_2d_follow.h"
#include "rules/field/map/map_controller_generate.h"
#include "rules/talents/upgrade_utils.h"
#include "run/core/in_game_manager.h"
#include "run/hud/blessing_button.h"
#include "run/hud/exp_bar.h"
#include "run/hud/level_progress_bar.h"
#include "run/hud/main_game_ui.h"
#include "run/modes/story/mission_story_mode_controller.h"
#include "run/popups/perks/popup_new_perks.h"
#include "run/popups/perks/popup_perk_level_up.h"
#include "run/popups/popup_mission_objective.h"
#include "run/popups/popup_setting_in_game.h"
#include "run/popups/tutorial/popup_ingame_tutorial.h"
#include "run/popups/tutorial/tutorial_triggers.h"
#include "run/state/game_data_manager.h"

namespace {

constexpr float kLoadingImageDelay = 0.5f;
constexpr float kRulePopupDelay = 1;
constexpr float kObjectiveBannerSeconds = 5;
constexpr float kTutorialWorldDelay = 0.5f;
constexpr float kFinishNowDelay = 3;
constexpr float kRoomClearGuideSeconds = 1;
// The view may pass a side or the bottom wall by this much, so that a hero standing against one shows whole.
constexpr float kWallReach = 0.6f;

// One reference shared by the whole file: OnCreate fills it, OnDestroy empties it, and GetInstance
// fills it by a search when it is empty.
Ref<SceneStoryMode>& LiveScene() {
    static Ref<SceneStoryMode> scene;
    return scene;
}

GameDataManager& StoryRun() {
    return GameDataManager::getInstance();
}

void SetLabel(const Ref<UiLabel>& label, std::string_view text) {
    if (label) label->SetText(text);
}

}  // namespace

void SceneStoryMode::Open(bool fromTut) {
    OpenScene(SceneConfig::SCENE_STORY_MODE, fromTut);
}

// The flags are set before the load is requested, so the scene that opens finds them ready.
void SceneStoryMode::OpenScene(const char* scene, bool fromTut) {
    InGameManager::IS_TO_GAME = true;
    // What home had open goes: nothing of it stands over the run.
    HomePopups::CloseAll();
    StoryRun().isFromTut = fromTut;
    SceneConfig::LoadSceneWithLoadingScreen(scene, true, false);
    if (const Shared<DBGameData> player = DBHelper::GetGameData())
        GamePlayerPrefs::IncreasePlayCountLevel(player->level);
    // Goes down by one for a run opened and stops at zero: 2 becomes 1, then 0, and stays there.
    // Nothing is taken while the AdRewards tutorial is not yet open.
    if (HomeLaunch::Get().show_ad_rewards > 0 && TutorialMgr::IsTutorialOpened("AdRewards"))
        --HomeLaunch::Get().show_ad_rewards;
}

SceneStoryMode* SceneStoryMode::GetInstance() {
    Ref<SceneStoryMode>& scene = LiveScene();
    // Inactive nodes are searched too, so a scene that is switched off is still found; the caller
    // gets null only when there is none.
    if (!scene) scene = FindFirstOfType<SceneStoryMode>(Inactive::Include);
    return scene ? scene.Get() : nullptr;
}

void SceneStoryMode::OnCreate() {
    InGameBase::OnCreate();
    if (m_HeroControlEventHandler) m_HeroControlEventHandler->GetNode().SetActive(false);
    MISSION_STARTED = false;
    InGameManager::IS_ON_GAME = false;
    LiveScene() = *this;

    UpdateEXP();
    UpdateCoinCollected(0);
    GameDataManager& run = StoryRun();
    run.m_TimeStartMission = Time::Now();
    run.m_OnLevelUp.Add(this, &SceneStoryMode::OnLevelUp);
    run.m_DoLevelUp.Add(this, &SceneStoryMode::DoLevelUp);
    // Copied once because two later steps must agree on it: PreSetupMap restores perks and drops
    // by it, and StartMission chooses between resuming and starting anew.
    playContinue = run.IS_PLAY_SAVED_MISSION;
    LoadMap();
    PreSetupMap();
}

void SceneStoryMode::OnStart() {
    InGameBase::OnStart();
    OnBackPressListener::AddListenerForObject(GetNode(), Bind(this, [this] {
                                                  // A time scale of zero means the game is already
                                                  // frozen, so the back button then opens no settings
                                                  // over whatever froze it.
                                                  if (Time::Scale() > 0) ShowSettings();
                                              }));
    HeaderBar::Get().Hide();
    GameDataManager& run = StoryRun();
    if (IS_TEST_CHALLENGE) {
        run.m_GameMode = GameMode::Challenge;
        run.m_CurrentChallengeModel = MakeShared<ChallengeMissionModel>();
        run.m_CurrentChallengeModel->m_MissionNumber = CHALLENGE_LEVEL_TEST;
    }
    if (IS_TEST_GOLD_RUSH) run.m_GameMode = GameMode::GoldRush;
    if (IS_TEST_DAILY_CHALLENGE) {
        run.m_GameMode = GameMode::DailyChallenge;
        run.m_DailyChallengeAdvantage = TEST_DAILY_CHALLENGE_ADVANTAGE;
        run.m_DailyChallengeDisadvantage = TEST_DAILY_CHALLENGE_DISADVANTAGE;
    }
    // With the loading image still up, the mission begins half a second later; otherwise it begins
    // within this call.
    if (ScreenLoading::IS_SHOWING_LOADING_IMG()) {
        CallFuncDelay::CallFunc(kLoadingImageDelay, true, Bind(this, &SceneStoryMode::BeginMission));
    } else {
        BeginMission();
    }
}

void SceneStoryMode::BeginMission() {
    ScreenLoading::getInstance().AnimHide();
    // Must be set before StartMission, which branches on it.
    IS_ON_TUTORIAL = !UserData::GetIsFinishTut();
    StartMission();
}

void SceneStoryMode::OnDestroy() {
    InGameBase::OnDestroy();
    GameDataManager& run = StoryRun();
    // Both events carry no argument and fit one loop; the others have their own types and are
    // removed one by one. Each listener added in OnCreate or SetupGameMode has to go here, or the
    // shared run state would go on calling a destroyed scene.
    for (Event<>* event : {&run.m_DoLevelUp, &run.m_OnUpdateEXP}) event->Remove(this);
    run.m_OnLevelUp.Remove(this);
    run.m_OnUpdateCoin.Remove(this);
    run.m_OnUpdateEventToken.Remove(this);
    // A run abandoned while it waited for a revive cannot be resumed.
    if (InGameManager::IS_ON_GAME && IS_WAIT_REVIVE) run.SaveMission(true, 0);
    // The next scene may have registered itself before this one is destroyed. Only the scene still
    // on record clears the reference, so the newer one is not lost.
    if (LiveScene().Get() == this) LiveScene() = {};
    if (const Ref<PopupIngameTutorial>& lesson = InstanceOf<PopupIngameTutorial>()) lesson->ReleaseInstance();
}

void SceneStoryMode::ResetData() {
    InGameBase::ResetData();
    if (mainGameUI) SetLabel(mainGameUI->m_LbTimer, MyUtils::ConvertSecondsToTime(m_Timer));
    m_KilledEnemies = 0;
    ShowKills();
}

void SceneStoryMode::LoadHero() {
    InGameBase::LoadHero();
    if (!m_Hero) return;
    m_Hero->IS_IMMORTAL = false;
    m_Hero->IS_ALIVE = true;
    m_Hero->m_OnHitted.Add(this, &SceneStoryMode::OnHeroHitted);
}

// The way out when LoadMap finds no playable template. The mission data is cleared first, so the
// run state does not carry on with a mission that has no map.
void SceneStoryMode::LeaveForSplash() {
    StoryRun().ClearMissionData();
    HeaderBar::ForceHide();
    SceneConfig::LoadSceneWithLoadingScreen(SceneConfig::SCENE_SPLASH, true, false);
}

// Only refreshes the scene's copy of the mission; when the run has none, the copy stays as it was.
void SceneStoryMode::ShowAnimStartMission() {
    if (const Shared<RoomModel> mission = StoryRun().GetCurMission()) m_CurMission = mission->Clone();
}

// The steps build on each other: the record comes from the instantiated template, the traps and
// camera limits need the built map, the defense check needs the record, and InitRoom needs the
// hero. Moving one ahead of what it reads would leave it with the previous map's values or with
// nothing.
void SceneStoryMode::LoadMap() {
    HeaderBar::Get().Hide();
    ClearEnemyBullets();
    IS_TEST_MAP = false;
    GameDataManager& run = StoryRun();
    if (const Shared<RoomModel> mission = run.GetCurMission()) m_CurMission = mission->Clone();
    if (m_MapParent) m_MapParent->DestroyChildren();

    Prefab<> prefab;
    switch (run.m_GameMode) {
        case GameMode::GoldRush:
            prefab = GameUtils::LoadMapGoldRush(run.m_CurWorld);
            break;
        case GameMode::DailyChallenge:
            prefab = GameUtils::LoadMapDailyChallenge(run.m_CurWorld);
            break;
        case GameMode::Event:
            prefab = GameUtils::LoadMapEventSpin(run.m_EventName, run.m_CurWorld, run.m_GameplayType);
            break;
        // Modes without a case of their own, Challenge among them, play the story map of the
        // current world.
        default:
            prefab = GameUtils::LoadMapStory(run.m_CurWorld);
            break;
    }
    const Prefab<MissionStoryModeController> mission = prefab.As<MissionStoryModeController>();
    // A template that did not load, or that has no round controller on it, ends here before
    // anything is instantiated.
    if (!mission) return LeaveForSplash();
    MissionStoryModeController& controller = mission.Instantiate({.position = Vec2{0, 0}, .parent = m_MapParent.Get()});
    controller.GetNode().SetName(prefab.Name());
    m_MissionController = controller;

    // The template read its record when it was made; the round controller reads it again as it builds the map.
    if (controller.m_RoomModel) {
        // From here the template's record replaces the copy taken from the run above, and the run
        // is given the same mission, so both describe the map that is really played.
        m_CurMission = controller.m_RoomModel->Clone();
        run.SetCurMission(*m_CurMission);
    }
    ClearEnemyBullets();
    controller.ExtractMapData();
    OnLoadMapFinish();
    if (m_CameraController) m_CameraController->OnCameraChange = Bind(this, &SceneStoryMode::SetupCamLimit);
    SetupGameMode();

    // Set before LoadHero and the defense branch below, which reads the type. It is only ever
    // switched to Defense here, never back.
    if (ModeRows::Current().worldTuned && m_CurMission && m_CurMission->m_IsDefense)
        run.m_GameplayType = PlayType::Defense;
    LoadHero();
    if (run.m_GameplayType == PlayType::Defense) {
        SetTargetDefenseBloodBar();
        SpawnDefenseTarget();
    }
    InGameManager::getInstance().Normalize();
    controller.InitRoom();
    m_RoomHeroHittedCount = 0;
}

// Traps come from one of two places. A world-tuned mode takes them from the world's config; when
// that has no trap_config, or the mode is not world-tuned, the mission's own values are used.
void SceneStoryMode::OnLoadMapFinish() {
    GameDataManager& run = StoryRun();
    SoundConfig& sound = SoundConfig::getInstance();
    ModeRows::Current().seasonEvent ? sound.PlayMusicEvent() : sound.PlayMusicInGame();
    MapControllerGenerate* map = GetMapController();
    // Whichever way the traps are set, the camera and the map's bounds come last and no top bar shows over the run.
    const auto finish = [this] {
        InGameBase::OnLoadMapFinish();
        HeaderBar::ForceHide();
    };

    if (ModeRows::Current().worldTuned) {
        // World numbers start at 1 here; below that there is no config to look up, so neither the
        // enemy scale nor the traps are set and only the closing steps run.
        if (run.m_CurWorld < 1) return finish();
        const Shared<DBWorldConfig> world = DBHelper::GetWorldByIndex(run.m_CurWorld);
        run.SetRoundEnemyScale(world);
        if (world && world->data && world->data->trap_config) {
            const TrapSpawnConfig& traps = *world->data->trap_config;
            run.SetupTrapChance(traps.trap_rate);
            if (map) {
                map->m_TrapsPerSpawn = traps.traps_per_spawn;
                map->m_TrapSpawnInterval = traps.trap_spawn_interval;
                map->m_TrapSpawnDistanceMinScale = traps.trap_spawn_distance_min;
                map->m_TrapSpawnDistanceMaxScale = traps.trap_spawn_distance_max;
                // Read after SetupTrapChance, so the test sees the list as set for this map: with
                // no trap type in it, the map creates no traps.
                map->m_CreateTrap = !run.m_ListTrapTypeChance.empty();
            }
            return finish();
        }
    }
    if (m_CurMission) {
        run.SetupTrapChance(m_CurMission->m_TrapConfig);
        if (map) {
            map->m_TrapsPerSpawn = m_CurMission->m_TrapsPerSpawn;
            map->m_TrapSpawnInterval = m_CurMission->m_TrapSpawnInterval;
            map->m_TrapSpawnDistanceMinScale = m_CurMission->m_TrapSpawnDistanceMinScale;
            map->m_TrapSpawnDistanceMaxScale = m_CurMission->m_TrapSpawnDistanceMaxScale;
            map->m_CreateTrap = !run.m_ListTrapTypeChance.empty();
        }
    }
    finish();
}

void SceneStoryMode::SetupGameMode() {
    m_IsStartMission = false;
    IS_ENDED_GAME = false;
    m_KilledEnemies = 0;
    ShowKills();
    GameDataManager& run = StoryRun();
    // These three are added on map load and removed in OnDestroy, unlike the level-up events,
    // which OnCreate adds.
    run.m_OnUpdateCoin.Add(this, &SceneStoryMode::UpdateCoinCollected);
    run.m_OnUpdateEXP.Add(this, &SceneStoryMode::UpdateEXP);
    run.m_OnUpdateEventToken.Add(this, &SceneStoryMode::UpdateEventTokenCollected);
    UpdateEXP();
}

// Turns the walls into limits for the camera's centre, which must stay half a view inside them,
// less the reach. With a view 10 wide and walls at -20 and 20, the centre may go from -20 + 5 -
// 0.6 = -15.6 to 15.6. The camera calls this again when it changes, as the limits depend on the
// view's size. The top wall gets no reach, so the view stops exactly at it.
void SceneStoryMode::SetupCamLimit() {
    const MapControllerGenerate* map = GetMapController();
    if (!map || !m_CameraController || !m_CameraController->m_CameraFollow) return;
    MyCamera2DFollow& follow = *m_CameraController->m_CameraFollow;
    const float h = m_CameraController->m_HeightToView / 2;
    const float w = m_CameraController->m_WidthToView / 2;
    follow.m_EnableLimitX = map->m_LimitX && map->m_CamWallLeft && map->m_CamWallRight;
    if (follow.m_EnableLimitX) {
        follow.m_MinPos.x = map->m_CamWallLeft->Position().x + w - kWallReach;
        follow.m_MaxPos.x = map->m_CamWallRight->Position().x - w + kWallReach;
    }
    follow.m_EnableLimitY = map->m_LimitY && map->m_CamWallTop && map->m_CamWallBottom;
    if (follow.m_EnableLimitY) {
        follow.m_MinPos.y = map->m_CamWallBottom->Position().y + h - kWallReach;
        follow.m_MaxPos.y = map->m_CamWallTop->Position().y - h;
    }
    // Walls nearer each other than the view is wide leave no room to move: the view stands in their middle.
    for (float Vec2::* axis : {&Vec2::x, &Vec2::y}) {
        // With walls at -4 and 4 and a view 10 wide, low is -4 + 5 - 0.6 = 0.4 and high is -0.4;
        // the crossed pair becomes 0 and 0.
        float& low = follow.m_MinPos.*axis;
        float& high = follow.m_MaxPos.*axis;
        if (low > high) low = high = (low + high) / 2;
    }
}

void SceneStoryMode::PreSetupMap() {
    // A tutorial run starts from the initial experience even when a saved run is flagged, in line
    // with StartMission, where the tutorial also goes first.
    if (!playContinue || IS_ON_TUTORIAL || IS_TEST_TUTORIAL) return InitStartEXP();
    StoryRun().ApplyAllPerks();
    RestoreSavedDrops();
}

void SceneStoryMode::StartMission() {
    InGameBase::StartMission();
    GameDataManager& run = StoryRun();
    HeaderBar::Get().Hide();
    const ModeRow& mode = ModeRows::Current();
    if (mainGameUI && mainGameUI->m_GoldCountContainer)
        mainGameUI->m_GoldCountContainer->SetActive(mode.collectsGold && !mode.bossesOnly);
    if (mode.challengeModifiers) {
        // The modifiers add up with the mission number: 1 makes enemies faster, 2 also makes them
        // stronger, 3 or more also doubles the bosses. Without a challenge model the number is 0
        // and all three are switched off.
        const int n = run.m_CurrentChallengeModel ? run.m_CurrentChallengeModel->m_MissionNumber : 0;
        run.m_EnemyMoveFaster = n > 0;
        run.m_StrongerEnemies = n > 1;
        run.m_DualBosses = n > 2;
    }
    // Defense hides the progress bar and never fills its segments; UpdateTimer matches this by
    // leaving before it would move the bar.
    if (run.m_GameplayType == PlayType::Defense) {
        if (mainGameUI && mainGameUI->m_LevelProgressBar) mainGameUI->m_LevelProgressBar->GetNode().SetActive(false);
        SetTargetDefenseBloodBar();
    } else {
        SetProgressBar();
    }
    UpdateCoinCollected(run.m_CoinCollected);
    UpdateEventTokenCollected(run._EventItemCollected);
    run.m_TimeStartRoom = Time::Now();
    if (m_Hero) m_Hero->StartRoomReset();
    InGameManager::IS_ON_GAME = true;

    // The order of the tests is the priority: the tutorial wins over a saved run, and a saved run
    // over a new one.
    if (IS_ON_TUTORIAL || IS_TEST_TUTORIAL) {
        StartTutorialRun();
    } else if (playContinue) {
        ResumeRun();
    } else {
        StartNewRun();
    }
    if (mainGameUI && mainGameUI->m_ImgAdX2Speed)
        mainGameUI->m_ImgAdX2Speed->GetNode().SetActive(!run.CanUseBlessing_SpeedUp());
    UpdateEXP();
}

// The first run holds its enemies back until the player has learnt to move.
void SceneStoryMode::StartTutorialRun() {
    MISSION_STARTED = false;
    InGameManager::getInstance().CAN_SPAWN_ENEMY = false;
    if (m_HeroControlEventHandler) m_HeroControlEventHandler->GetNode().SetActive(true);
    // Everything that starts the fight waits in this callback, so closing the lesson opens the
    // spawn gate and starts round 0 together. Without a hero there is nobody to teach, and it runs
    // at once.
    const Action<> onHide = Bind(this, [this] {
        MISSION_STARTED = true;
        UserData::SaveIsFinishTut(true);
        InGameManager::getInstance().CAN_SPAWN_ENEMY = true;
        StoryRun().m_RunID = Crypto::NewGuid();
        TrackMatchStart();
        if (m_MissionController) m_MissionController->StartLevel(0);
        if (m_Hero) m_Hero->CalcMagnetRange();
    });
    if (m_Hero) {
        PopupIngameTutorial::getInstance().Show(*m_Hero, onHide);
    } else {
        onHide();
    }
}

// Puts back what the save holds about the hero and the run's counters. Health is saved as a share
// of the maximum, so a ratio of 0.35 on a hero with 200 gives 70. m_Timer must be set here before
// ResumeRun goes on, because ContinueLevel is given that time.
void SceneStoryMode::RestoreSavedHero() {
    GameDataManager& run = StoryRun();
    if (m_Hero && m_Hero->m_HeroData && m_Hero->m_HeroDataCurrent) {
        m_Hero->m_HeroDataCurrent->m_HP = m_Hero->m_HeroData->m_HP * run.m_HPRatio;
        m_Hero->UpdateHP(true);
        m_Hero->SetPosition(ShiftedBySavedTile(run.m_SavedPos));
    }
    ++run.m_CountResume;
    GameTracking::TrackCurrentResume(DBHelper::GetGameData(), run.m_CountResume);
    m_Timer = static_cast<float>(run.m_TimePlayed);
    m_KilledEnemies = run.m_KilledEnemiesTotal;
    ShowKills();
}

void SceneStoryMode::ResumeRun() {
    GameDataManager& run = StoryRun();
    RestoreSavedHero();
    if (m_MissionController)
        m_MissionController->ContinueLevel(static_cast<int>(std::nearbyint(m_Timer)), run.m_CurRound);
    MISSION_STARTED = true;
    InGameManager::getInstance().CAN_SPAWN_ENEMY = true;
    run.DequeueOrder();
    OnUpdateBlessings();
    if (run.m_GameplayType == PlayType::Defense) {
        // Saved as a share too: 0.4 of a maximum of 500 gives 200. The same ratio goes to the bar
        // and to each target, so that all show one value.
        currentDefenseTargetHP = run.m_DefendTargetHPRatio * maxDefenseTargetHP;
        OnDefenseChangeHP(run.m_DefendTargetHPRatio);
        for (const Ref<DefenseTarget>& target : m_ListDefenseTargets) {
            if (target) target->UpdateHP(run.m_DefendTargetHPRatio, false);
        }
    }
}

// New perks are introduced first, and the objective banner opens as the callback of that popup;
// without new perks the banner comes straight away.
void SceneStoryMode::StartNewRun() {
    if (!StoryRun().m_ListNewPerks.empty())
        return PopupNewPerks::getInstance().ShowNewPerkTut(StoryRun().m_ListNewPerks,
                                                           Bind(this, &SceneStoryMode::DoOpenMissionObjective));
    DoOpenMissionObjective();
}

void SceneStoryMode::DoOpenMissionObjective() {
    GameDataManager& run = StoryRun();
    // What follows the banner. By default that is the level itself; in a mode with a rule popup,
    // the banner leads to a one-second wait, then to the popup, and only its callback starts the
    // level.
    Action<> next = Bind(this, &SceneStoryMode::StartNewLevel);
    if (const auto rulePopup = ModeRows::Current().rulePopup) {
        next = Bind(this, [this, rulePopup] {
            Invoke("ShowRulePopup", kRulePopupDelay,
                   [this, rulePopup] { rulePopup(Bind(this, &SceneStoryMode::StartNewLevel)); });
        });
    }
    PopupMissionObjective& banner = PopupMissionObjective::getInstance();
    if (run.m_GameplayType == PlayType::Defense) {
        banner.ShowTextDefense(PopupMissionObjective::DefenseMinutes(m_TotalMapTime), next, kObjectiveBannerSeconds);
    } else {
        banner.ShowTextNormal(m_MissionController ? m_MissionController->RoundCount() : 0, next,
                              kObjectiveBannerSeconds);
    }
}

// The last step of a new run's chain of popups. Until it runs, MISSION_STARTED is false and the
// timer stands still.
void SceneStoryMode::StartNewLevel() {
    MISSION_STARTED = true;
    InGameManager::getInstance().CAN_SPAWN_ENEMY = true;
    GameDataManager& run = StoryRun();
    if (UpgradeUtils::HasStartPerk()) run.EnqueueOrder(PopupPerkType::PerkStart);
    run.m_RunID = Crypto::NewGuid();
    TrackMatchStart();
    TrackLastChapterRun();
    if (m_MissionController) m_MissionController->StartLevel(0);
}

// Only queues the popup, so several levels gained at once wait their turn. The effect, the healing
// and the popup itself come in DoLevelUp, on the run's m_DoLevelUp event.
void SceneStoryMode::OnLevelUp(int /*level*/) {
    StoryRun().EnqueueOrder(PopupPerkType::PerkLevelUp);
}

void SceneStoryMode::DoLevelUp() {
    if (m_Hero) {
        m_Hero->DoLevelUpFX();
        const HeroModel* base = m_Hero->m_HeroData.Get();
        // The stat is a share of full health: 0.1 on a hero with 200 heals 20.
        if (base && base->m_Stat_HealLevelUp > 0) m_Hero->HealHero(base->m_Stat_HealLevelUp * base->m_HP, true);
    }
    Invoke("ShowLevelUpPopup", ModeRows::Current().levelUpPopupDelay, [this] {
        if (PopupPerkLevelUp::getInstance().Show({}, Bind(this, &SceneStoryMode::OnLevelUpPopupHidden), {}, {})) return;
        // Nothing to offer: the level is settled as if the popup had closed.
        InGameManager::IS_SHOWING_POPUP_PERK = false;
        OnLevelUpPopupHidden();
    });
}

// Settles the level, looks for a further one, and only then takes the next order from the queue.
// An order that the check adds through OnLevelUp is thus already waiting when the queue is read.
void SceneStoryMode::OnLevelUpPopupHidden() {
    GameDataManager& run = StoryRun();
    run.DoLevelUp();
    run.CheckLevelUp();
    run.DequeueOrder();
    // m_BlessingAvailable lets this happen once. With CF_SHOW_BLESSING at 3 on a first play,
    // settling level 2 does nothing, level 3 shows the buttons and level 4 skips the block.
    if (run.m_IsFirstTimePlay && !m_BlessingAvailable &&
        run.m_Level >= GameConfigManager::getInstance().CF_SHOW_BLESSING) {
        m_BlessingAvailable = true;
        if (mainGameUI) {
            for (const Ref<BlessingButton>& button : mainGameUI->m_BlessingBtn) {
                if (button) button->SetActive(true);
            }
        }
    }
}

void SceneStoryMode::UpdateEXP() {
    if (!mainGameUI) return;
    try {
        GameDataManager& run = StoryRun();
        SetLabel(mainGameUI->m_LbLevel, LocaleFormat::Level(run.m_Level));
        if (mainGameUI->m_PrgEXP) mainGameUI->m_PrgEXP->SetValue(run.CalcEXPPercent());
    } catch (const std::exception& error) {
        // A bar that is not there yet is refreshed at the next gain.
        SimpleLog::Log("The level bar was not refreshed: ", error.what());
    }
}

void SceneStoryMode::UpdateCoinCollected(float coin) {
    if (mainGameUI) SetLabel(mainGameUI->m_LbCoinCollected, NumberHelper::ToStringScientific(coin, false));
}

void SceneStoryMode::UpdateEventTokenCollected(float token) {
    if (mainGameUI) SetLabel(mainGameUI->m_LbEventItemColleted, NumberHelper::ToStringScientific(token, false));
}

void SceneStoryMode::ShowKills() {
    // Once the game has ended the label keeps its last number, even if the counter still changes.
    if (mainGameUI && !IS_ENDED_GAME) SetLabel(mainGameUI->m_KillCount, std::to_string(m_KilledEnemies));
}

// Places one mark per zone at the share of the level's time where its boss wave starts, added up
// over the zones. With boss waves at 60, 90 and 150 seconds and a total of 300, the marks stand at
// 0.2, 0.5 and 1. A total of zero or less returns early, as it would be divided by.
void SceneStoryMode::SetProgressBar() {
    m_TotalLevelTime = m_TotalMapTime;
    if (!m_CurMission || m_TotalLevelTime <= 0) return;
    std::vector<SegmentProgress> segments;
    float sum = 0;
    for (const Shared<EnemyZoneModel>& zone : m_CurMission->m_ListZoneData) {
        // A zone without a boss wave adds no time, so its mark falls on the one before it.
        if (zone->m_BossWaveData) sum += zone->m_BossWaveData->m_StartTime;
        segments.push_back({.segmentType = 1, .segmentScale = sum / m_TotalLevelTime, .segmentValue = 0});
    }
    SetSegmentsProgressBar(segments);
}

void SceneStoryMode::UpdateTimer() {
    if (!m_IsStartMission || InGameManager::IS_PAUSE || IS_ENDED_GAME || !MISSION_STARTED) return;
    // The clock stops during a boss fight. The marks count each round only up to its boss wave, so
    // time spent on the boss would push the bar past them.
    if (!m_IsFightingBoss) m_Timer += Time::Delta();
    if (!mainGameUI) return;
    if (StoryRun().m_GameplayType == PlayType::Defense) {
        // Defense counts down and stops at zero: with a map time of 300, the label shows 60 at 240
        // seconds and 0 at 310.
        SetLabel(mainGameUI->m_LbTimer,
                 NumberHelper::NumberToStringScientific(std::max(0.f, m_TotalMapTime - m_Timer)));
        return;
    }
    SetLabel(mainGameUI->m_LbTimer, NumberHelper::NumberToStringScientific(m_Timer));
    if (m_TotalLevelTime > 0) SetValueProgressBar(m_Timer / m_TotalLevelTime);
}

// Decides between offering a revive and ending the run through the base class. In defense, once
// the target has fallen, the hero's death changes nothing, and neither does one after the end.
void SceneStoryMode::OnHeroDie() {
    if (IS_ENDED_GAME) return;
    GameDataManager& run = StoryRun();
    if (run.m_GameplayType == PlayType::Defense && InGameManager::IS_DEFENSE_FALLEN) return;
    // The hero's free revives add to the configured maximum: 1 and 1 allow two, so the offer comes
    // at counts 0 and 1, and at 2 the run ends. A missing hero or missing data adds none.
    const int allowed = (m_Hero && m_Hero->m_HeroData ? FreeRevives(*m_Hero->m_HeroData) : 0) +
                        GameConfigManager::getInstance().CF_SAVE_ME_STORYMODE_MAX;
    const int storyPlays = DBHelper::Progress().play_story_mode_count;
    if (run.m_CountSaveMe < allowed && storyPlays >= MyFirebase::GetRemoteConfigInt("play_count_show_save_me", 2)) {
        ShowSaveMe(2);
        return;
    }
    InGameBase::OnHeroDie();
}

// A run that has already ended, won or lost, is not counted again.
void SceneStoryMode::DoMissionFail() {
    if (IS_ENDED_GAME) return;
    GameDataManager& run = StoryRun();
    // Adds the time since the mission began to the run's total. OnMissionComplete does the same
    // for a win, so each ending has to do it itself.
    run.m_TotalTimeMission += Time::Now() - run.m_TimeStartMission;
    RecordAchievement(false);
    InGameBase::DoMissionFail();
}

void SceneStoryMode::DoStopStageProgress() {
    if (m_MissionController) m_MissionController->StopMission();
}

void SceneStoryMode::ShowSettings() {
    if (IS_ENDED_GAME) return;
    InGameBase::ShowSettings();
    // Comes after the base class has opened the settings, as it adjusts that popup for the
    // tutorial.
    PopupSettingInGame::UpdateOntutorial(IS_ON_TUTORIAL);
}

bool SceneStoryMode::DoRoomComplete(float timeComplete) {
    const bool done = InGameBase::DoRoomComplete(timeComplete);
    // Logged whether or not the base class reports the room as done; the caller gets the base's
    // answer unchanged.
    if (m_CurMission && m_Hero) TKGameLog::LogRoomEnd(*m_CurMission, *m_Hero, GetTimeRoom());
    return done;
}

void SceneStoryMode::OnClickFinishNow() {
    InGameBase::OnClickFinishNow();
    DoRoomComplete(kFinishNowDelay);
}

void SceneStoryMode::OnRoomClear() {
    InGameBase::OnRoomClear();
    // Sets the controller's clear flag, which IsClearRoom reads back.
    if (m_MissionController) m_MissionController->OnRoomClear();
    // Read once, so that the tracking and the log report the same time.
    const float time = GetTimeRoom();
    GameTracking::TrackingRunTime(DBHelper::GetGameData(), time);
    if (m_CurMission && m_Hero) TKGameLog::LogRoomClear(*m_CurMission, *m_Hero, time);
    RunAnalytics::LogFPS(RunFactsReader::Read());
    if (m_Hero) m_Hero->ClearRoomReset();
    if (mainGameUI && mainGameUI->m_LbWaveInfo) {
        SetLabel(mainGameUI->m_LbWaveInfo, LanguageUtils::GetLocalizeString("room_clear", "Room cleared"));
        mainGameUI->m_LbWaveInfo->GetNode().SetActive(true);
        Invoke("HideRoomClear", kRoomClearGuideSeconds, [this] {
            // The label is tested again because a second has passed and the interface may be gone
            // by then.
            if (mainGameUI && mainGameUI->m_LbWaveInfo) mainGameUI->m_LbWaveInfo->GetNode().SetActive(false);
        });
    }
}

void SceneStoryMode::OnMissionComplete() {
    GameDataManager& run = StoryRun();
    run.m_TotalTimeMission += Time::Now() - run.m_TimeStartMission;
    RecordAchievement(true);
    // Any world but 0, or a missing mission record, ends in the base class's usual completion.
    if (!m_CurMission || m_CurMission->m_WorldID != 0) return InGameBase::OnMissionComplete();

    // The tutorial world leads straight into the first one.
    UserData::SaveIsFinishTut(true);
    UserData::SaveCurWorldID(1);
    TKGameLog::LogRunComplete(*m_CurMission, true);
    ScreenLoading::getInstance().AnimShow(true);
    // Calls only static functions and captures nothing, so it does not depend on this scene when
    // the delay is over.
    CallFuncDelay::CallFunc(kTutorialWorldDelay, true, Action<>([] {
                                ATTUtils::CheckAndShowATT("room_1");
                                SceneStoryMode::Open(true);
                            }));
}

// Moves a position back by the whole tiles the saved hero had walked, so a resumed run starts near
// the origin with the offset inside the tile kept. With tiles 20 apart and the saved position in
// tile (2, 0), (45, 3) becomes (5, 3). The tile comes from the saved hero's position, not from the
// argument, so all things shifted this way keep their distances. A square map is not shifted.
Vec2 SceneStoryMode::ShiftedBySavedTile(Vec2 position) const {
    const MapControllerGenerate* map = GetMapController();
    if (!map || map->m_MapExpandType == MapExpandType::Square) return position;
    const Vec2 tile = GameUtils::PosToTile(StoryRun().m_SavedPos, map->m_ExpandDistance);
    return position - tile * map->m_ExpandDistance;
}

// Between the map's camera walls; an axis without its pair of walls is none wide, about the origin.
Rect SceneStoryMode::CameraWalls() const {
    Rect walls;
    const MapControllerGenerate* map = GetMapController();
    if (!map) return walls;
    if (map->m_CamWallLeft && map->m_CamWallRight) {
        walls.min.x = map->m_CamWallLeft->Position().x;
        walls.max.x = map->m_CamWallRight->Position().x;
    }
    if (map->m_CamWallBottom && map->m_CamWallTop) {
        walls.min.y = map->m_CamWallBottom->Position().y;
        walls.max.y = map->m_CamWallTop->Position().y;
    }
    return walls;
}

Vec2 SceneStoryMode::GetWorldCenter() const {
    return CameraWalls().Center();
}

Vec2 SceneStoryMode::GetWorldBox() const {
    const Vec2 size = CameraWalls().Size();
    // Walls placed the wrong way round would give a negative size; the absolute value keeps the
    // box usable, and the centre is the same either way.
    return {std::abs(size.x), std::abs(size.y)};
}

// Picks a point in a box around the centre, `scale` times the size of the walls' box. For a box of
// 40 by 20 and a scale of 0.5, half is 10 by 5, so the point lies within 10 sideways and 5 up or
// down. Without walls it is the centre itself.
Vec2 SceneStoryMode::GetRandomPosInWorld(float scale) const {
    const Vec2 half = GetWorldBox() * (scale / 2);
    return GetWorldCenter() + Vec2{Random::Range(-half.x, half.x), Random::Range(-half.y, half.y)};
}

bool SceneStoryMode::IsClearRoom() const {
    return m_MissionController && m_MissionController->CheckRoomClear();
}

void SceneStoryMode::ShowTutTrigger(bool isShow) {
    const Ref<TutTrigger> trigger = FindFirstOfType<TutTrigger>();
    // Hidden by scaling the parent to zero instead of switching it off: the trigger stays active,
    // and the search above, which does not ask for inactive nodes, can find it again to show it.
    if (trigger && trigger->GetNode().Parent()) trigger->GetNode().Parent()->SetLocalScale(isShow ? 1.0f : 0.0f);
}

void SceneStoryMode::UpdateWaveInfo(std::string_view text) {
    if (mainGameUI) SetLabel(mainGameUI->m_LbWaveInfo, text);
}

void SceneStoryMode::LogStartSkin() {
    if (m_Hero && m_CurMission) TKGameLog::LogPlaySkin(m_Hero->m_SkinName, m_Hero->m_WeaponSkinName, *m_CurMission);
}

// The round counter doubles as the index into the mission's zones. With three zones, rounds 0 to 2
// give a zone, while 3 or a negative number gives null, so callers must test the result.
const EnemyZoneModel* SceneStoryMode::CurrentZone() const {
    if (!m_CurMission || !m_MissionController) return nullptr;
    const int round = m_MissionController->currentRound;
    const auto& zones = m_CurMission->m_ListZoneData;
    return round >= 0 && round < static_cast<int>(zones.size()) ? zones[round].Get() : nullptr;
}
