/*
 * Adapts the story scene to the boss raid: it loads the raid's template, starts or resumes the
 * run, keeps the clock, and settles the reward. LoadMap creates the round controller and stores it
 * in m_MissionController, where Controller finds it for the other methods. The controller decides
 * which boss comes next, and the scene reads its currentRound for drops and rewards. A win through
 * OnMissionComplete and a loss through ShowUIMissionFail both end in Settle, which grants the
 * reward and opens the result screen.
 */
#include "run/modes/boss_raid/scene_boss_raid_mode.h"

#include <cmath>

#include "backend/errors/error_mgr.h"
#include "data/catalogue/worlds/room_model.h"
#include "data/config/game_config_manager.h"
#include "data/rewards/offer_data.h"
#include "enemies/units/enemy_controller.h"
#include "engine/time/time.h"
#include "engine/ui/ui_label.h"
#include "foundation/loaders/templates.h"
#include "foundation/scenes/scene_config.h"
#include "foundation/sound/sound_config.h"
#include "foundation/text/number_format.h"
#include "platform/crypto.h"
#include "rules/field/camera/game_camera_controller.h"
#include "rules/loot/gacha_manager.h"
#include "rules/runs/run_results.h"
#include "run/core/in_game_manager.h"
#include "run/hud/main_game_ui.h"
#include "run/modes/boss_raid/mission_boss_raid_controller.h"
#include "run/popups/popup_mission_objective.h"
#include "run/popups/result/ui_mission_complete.h"
#include "run/state/game_data_manager.h"

namespace {

constexpr float kObjectiveSeconds = 5;
constexpr char kShardTable[] = "HeroShard_BossRaid";

GameDataManager& Run() {
    return GameDataManager::getInstance();
}

}  // namespace

void SceneBossRaidMode::Open(bool fromTut) {
    OpenScene(SceneConfig::SCENE_BOSS_RAID_MODE, fromTut);
}

SceneBossRaidMode* SceneBossRaidMode::GetInstance() {
    // Gives null when the live scene is of another mode, so callers have to check it.
    return dynamic_cast<SceneBossRaidMode*>(SceneStoryMode::GetInstance());
}

MissionBossRaidController* SceneBossRaidMode::Controller() const {
    return dynamic_cast<MissionBossRaidController*>(m_MissionController.Get());
}

void SceneBossRaidMode::OnStart() {
    GameDataManager& run = Run();
    // The mode and play type are set before the base start, so whatever it runs already finds a
    // boss raid.
    run.m_GameMode = GameMode::BossRaid;
    run.m_GameplayType = PlayType::Standard;
    SceneStoryMode::OnStart();
}

void SceneBossRaidMode::StartMission() {
    IS_ON_TUTORIAL = false;
    SceneStoryMode::StartMission();
}

void SceneBossRaidMode::LoadMap() {
    ClearEnemyBullets();
    IS_TEST_MAP = false;
    GameDataManager& run = Run();
    // The run's current mission serves only until the template's own room model, if it has one,
    // replaces it below.
    if (const Shared<RoomModel> mission = run.GetCurMission()) m_CurMission = mission->Clone();
    if (m_MapParent) m_MapParent->DestroyChildren();

    const Prefab<> prefab = GameUtils::LoadMapBossRaid();
    const Prefab<MissionBossRaidController> mission = prefab.As<MissionBossRaidController>();
    // Without a usable template there is no raid to play, so the scene is left before any map or
    // hero is set up.
    if (!mission) return LeaveForSplash();
    MissionBossRaidController& controller = mission.Instantiate({.position = Vec2{0, 0}, .parent = m_MapParent.Get()});
    controller.GetNode().SetName(prefab.Name());
    // Stored before the steps below, because Controller, and through it SetProgressBar, finds the
    // controller only here.
    m_MissionController = controller;
    if (controller.m_RoomModel) {
        m_CurMission = controller.m_RoomModel->Clone();
        // The run data gets the template's mission too, so that code reading it there sees the
        // same one as the scene.
        run.SetCurMission(*m_CurMission);
    }
    controller.ExtractMapData();
    OnLoadMapFinish();
    if (m_CameraController) m_CameraController->OnCameraChange = Bind(this, &SceneBossRaidMode::SetupCamLimit);
    SetupGameMode();
    LoadHero();
    InGameManager::getInstance().Normalize();
    // Must follow ExtractMapData, because it sets up the fence, the boxes and the wave on the map
    // built there.
    controller.InitRoom();
}

void SceneBossRaidMode::OnLoadMapFinish() {
    SceneStoryMode::OnLoadMapFinish();
    UpdateWaveInfo("");
}

void SceneBossRaidMode::PreSetupMap() {
    if (playContinue) Run().ApplyAllPerks();
}

void SceneBossRaidMode::SetProgressBar() {
    if (MissionBossRaidController* controller = Controller()) controller->SetBossSegment();
}

void SceneBossRaidMode::ResumeRun() {
    GameDataManager& run = Run();
    RestoreSavedHero();
    MISSION_STARTED = true;
    InGameManager::getInstance().CAN_SPAWN_ENEMY = true;
    if (MissionBossRaidController* controller = Controller()) {
        // The order matters: the bounds and the wave must be set on the saved map, and the boss
        // list must be back before ContinueLevel uses the saved round as an index into it.
        controller->GenerateMap(run.m_BossRaidMap);
        SetupMapBounds();
        controller->ConfigureMapBossWave();
        controller->SetBoss(run.m_BossRaidList);
        controller->ContinueLevel(static_cast<int>(std::nearbyint(m_Timer)), run.m_CurRound);
    }
    InGameManager::getInstance().CallInstantPerk(0);
}

void SceneBossRaidMode::DoOpenMissionObjective() {
    const MissionBossRaidController* controller = Controller();
    // The new level starts from the popup's callback, not from here; without a controller the
    // popup is given 0 bosses.
    PopupMissionObjective::getInstance().ShowTextNormal(controller ? controller->m_NumberOfBosses : 0,
                                                        Bind(this, &SceneBossRaidMode::StartNewLevel),
                                                        kObjectiveSeconds);
}

void SceneBossRaidMode::StartNewLevel() {
    MISSION_STARTED = true;
    InGameManager& manager = InGameManager::getInstance();
    manager.CAN_SPAWN_ENEMY = true;
    manager.CallInstantPerk(kStartInstantPerks);
    // The new id is in the run data before the tracking calls below are made.
    Run().m_RunID = Crypto::NewGuid();
    if (!IS_TEST_MAP) {
        TrackMatchStart();
        TrackLastChapterRun();
    }
    // Comes last, since it starts the first fight, and by then the mission is marked as started
    // and enemies may spawn.
    if (m_MissionController) m_MissionController->StartLevel(0);
}

// The clock counts only the fights.
void SceneBossRaidMode::UpdateTimer() {
    if (!m_IsStartMission || InGameManager::IS_PAUSE || IS_ENDED_GAME || !MISSION_STARTED) return;
    // Between fights the time stands still, but the label is still refreshed.
    if (m_IsFightingBoss) m_Timer += Time::Delta();
    if (mainGameUI && mainGameUI->m_LbTimer)
        mainGameUI->m_LbTimer->SetText(NumberHelper::NumberToStringScientific(m_Timer));
}

// Every boss but the last leaves a health kit.
void SceneBossRaidMode::DropOnEnemyDie(EnemyController& enemy) {
    const MissionBossRaidController* controller = Controller();
    if (!controller || !enemy.m_ZombieData || enemy.m_ZombieData->m_EnemyRank != EnemyRank::Boss) return;
    // Relies on currentRound still being the dying boss's index, before OnRoundFinish raises it.
    // With five bosses, rounds 0 to 3 drop the kit and round 4 does not.
    if (controller->currentRound < controller->m_NumberOfBosses - 1) DropItemOnBossKilled(enemy, ItemDropType::Meat);
}

Shared<OfferData> SceneBossRaidMode::GetLevelReward(bool isWin, int /*worldID*/) {
    const MissionBossRaidController* controller = Controller();
    // On a loss, currentRound is the number of bosses beaten. Falling to the fourth boss gives 3,
    // which with a multiplier of 2 makes 6 rolls; winning against five makes 10.
    const int beaten = !controller ? 0 : isWin ? controller->m_NumberOfBosses : controller->currentRound;
    const int rolls = beaten * GameConfigManager::getInstance().CF_BOSS_RAID_DROP_MULTIPLIER;
    Shared<OfferData> reward = MakeShared<OfferData>();
    for (int i = 0; i < rolls; ++i) {
        // A roll that gives nothing is skipped and not repeated. With no rolls at all the reward
        // is an empty offer, never null.
        if (const Shared<OfferData> roll = GachaManager::OpenGachaBox(kShardTable, 1, 0)) reward->AddOffer(*roll);
    }
    return reward;
}

bool SceneBossRaidMode::DoMissionComplete() {
    // The wave is stopped before the base completes the mission.
    if (m_MissionController) m_MissionController->StopMission();
    return SceneStoryMode::DoMissionComplete();
}

void SceneBossRaidMode::OnMissionComplete() {
    GameDataManager& run = Run();
    // The time is added before Settle, which passes the run data on to FinishBossRaid.
    run.m_TotalTimeMission += Time::Now() - run.m_TimeStartMission;
    RecordAchievement(true);
    InGameManager::getInstance().CAN_SPAWN_ENEMY = false;
    SoundConfig::getInstance().PlaySoundMissionComplete();
    Settle(true);
}

void SceneBossRaidMode::ShowUIMissionFail() {
    SoundConfig::getInstance().PlaySoundMissionFail();
    Settle(false);
}

void SceneBossRaidMode::Settle(bool isWin) {
    GameDataManager& run = Run();
    // The reward is rolled once, and the same offer is granted and then shown; a second call would
    // roll a different one.
    const Shared<OfferData> reward = GetLevelReward(isWin, run.m_CurWorld);
    // When FinishTogether returns no value, a default response takes its place and goes through
    // the same success test.
    const BaseRewardResponse response = OfflineLogic::FinishTogether([&] {
                                            return OfflineLogic::FinishBossRaid(isWin, reward, run);
                                        }).value_or(BaseRewardResponse{});
    if (response.success != 1) ErrorMgr::ShowError(&response, {}, {}, true);
    KeepResult();
    const MissionBossRaidController* controller = Controller();
    // The result screen opens even after an error has been shown, so the player is not left in a
    // finished raid.
    UIMissionComplete::getInstance().ShowBossRaid(isWin, m_Timer, m_KilledEnemies,
                                                  controller ? controller->currentRound + 1 : 1, run.m_CurMission,
                                                  ShareCopy(response), reward);
}
