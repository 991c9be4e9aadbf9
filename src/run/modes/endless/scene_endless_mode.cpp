/*
 * Runs the endless scene: it loads the party and first map, starts or resumes the run, keeps its
 * clock, changes floors and pays out the result. The round controller decides when a floor is over
 * and calls OntoNextRound, OnNextRound and RegainControl in that order; the scene answers by
 * clearing the field, asking the controller for a new map and giving the hero back. Progress lives
 * in GameDataManager, while two static transition flags in InGameManager hold the clock between
 * floors. Finishing by choice and running out of loadable maps both go through DoRoomComplete,
 * which lets a run end only once.
 */
#include "run/modes/endless/scene_endless_mode.h"

#include <cmath>

#include "analytics/log/run_log.h"
#include "analytics/tracking/game_tracking.h"
#include "backend/errors/error_mgr.h"
#include "combat/hero/hero_controller.h"
#include "combat/input/hero_control_event_handler.h"
#include "combat/input/hero_team_controller.h"
#include "combat/skills/hero_skill_controller.h"
#include "data/catalogue/worlds/room_model.h"
#include "data/config/game_config_manager.h"
#include "data/config/game_player_prefs.h"
#include "data/levels/enemy_zone_model.h"
#include "data/rewards/offer_data.h"
#include "data/save/game_data.h"
#include "data/save/tutorial_marks.h"
#include "enemies/projectiles/enemy_projectile.h"
#include "enemies/units/enemy_controller.h"
#include "engine/scene/pool.h"
#include "engine/time/time.h"
#include "engine/ui/ui_label.h"
#include "foundation/loading/screen_loading.h"
#include "foundation/popups/home_popups.h"
#include "foundation/scenes/header_bar.h"
#include "foundation/scenes/home_launch.h"
#include "foundation/scenes/scene_config.h"
#include "foundation/sound/sound_config.h"
#include "foundation/text/language_utils.h"
#include "foundation/text/number_format.h"
#include "foundation/util/time_utils.h"
#include "platform/crypto.h"
#include "rules/field/camera/game_camera_controller.h"
#include "rules/field/map/map_controller_generate.h"
#include "rules/loot/gacha_manager.h"
#include "rules/pools/game_prefab_manager.h"
#include "rules/runs/run_results.h"
#include "rules/talents/upgrade_utils.h"
#include "run/core/in_game_manager.h"
#include "run/hud/level_progress_bar.h"
#include "run/hud/main_game_ui.h"
#include "run/modes/endless/mission_endless_controller.h"
#include "run/popups/perks/popup_new_perks.h"
#include "run/popups/popup_mission_objective.h"
#include "run/popups/result/ui_mission_complete.h"
#include "run/state/game_data_manager.h"

namespace {

constexpr float kEndlessObjectiveSeconds = 5;
constexpr float kEndlessFinishNowDelay = 3;
constexpr char kEquipmentBox[] = "EndlessEquipmentRoundReward";

GameDataManager& EndlessRun() {
    return GameDataManager::getInstance();
}

}  // namespace

void SceneEndlessMode::Open(bool /*fromTut*/) {
    InGameManager::IS_TO_GAME = true;
    // What home had open goes: nothing of it stands over the run.
    HomePopups::CloseAll();
    SceneConfig::LoadSceneWithLoadingScreen(SceneConfig::SCENE_ENDLESS, true, false);
    // The counter is lowered only while above 0, so it never goes negative here.
    if (HomeLaunch::Get().show_ad_rewards > 0 && TutorialMgr::IsTutorialOpened("AdRewards"))
        --HomeLaunch::Get().show_ad_rewards;
}

SceneEndlessMode* SceneEndlessMode::GetInstance() {
    // Gives null when the live scene is a story scene of another kind, as well as when there is
    // none.
    return dynamic_cast<SceneEndlessMode*>(SceneStoryMode::GetInstance());
}

void SceneEndlessMode::OnCreate() {
    // The flags are static and outlive the scene. One left true by an earlier run would keep
    // UpdateTimer from counting, so they are cleared both here and in OnDestroy.
    InGameManager::IS_ENDLESS_PREPARE_TRANSITIONING = InGameManager::IS_ENDLESS_TRANSITIONING = false;
    if (m_HeroControlEventHandler && !m_HeroTeam) m_HeroTeam = m_HeroControlEventHandler->heroTeamController;
    SceneStoryMode::OnCreate();
}

void SceneEndlessMode::OnDestroy() {
    SceneStoryMode::OnDestroy();
    InGameManager::IS_ENDLESS_PREPARE_TRANSITIONING = InGameManager::IS_ENDLESS_TRANSITIONING = false;
}

void SceneEndlessMode::LoadMap() {
    ClearEnemyBullets();
    IS_TEST_MAP = false;
    // The inherited pointer and the endless one must name the same controller: the base class
    // knows only the first, while this class works through the second.
    m_MissionController = m_MissionEndlessController;
    if (!m_MissionEndlessController) return Abandon();
    MissionEndlessController& controller = *m_MissionEndlessController;
    // The run's mission is the endless record; its world stays the map's, which a resumed run rebuilds.
    if (controller.m_RoomModel) {
        GameDataManager& run = EndlessRun();
        // Put back after SetCurMission because PickSpecific reads m_CurWorld. If the saved map is
        // 4, the endless record's own world id of 1 must not take its place.
        const int world = run.m_CurWorld;
        m_CurMission = controller.m_RoomModel->Clone();
        run.SetCurMission(*m_CurMission);
        run.m_CurWorld = world;
    }
    LoadHero();
    if (InGameManager::getInstance().m_ListHeroParty.empty()) return;
    InGameManager::getInstance().Normalize();

    // A resumed run rebuilds its one saved map and has no substitute if that fails, whereas a new
    // run tries other maps until none is left. Either failure abandons the run.
    const bool picked = playContinue ? controller.PickSpecific() : controller.PickRandom();
    if (!picked) return Abandon();
    OnLoadMapFinish();
    if (m_CameraController) m_CameraController->OnCameraChange = Bind(this, &SceneEndlessMode::SetupCamLimit);
    SetupGameMode();
    // Needs the map and record that the pick has just built; without them InitRoom returns having
    // done nothing.
    controller.InitRoom();
    SetupMapBounds();
    SetupCamLimit();
}

// The run cannot be played: it is forgotten, and the game starts again from the splash.
void SceneEndlessMode::Abandon() {
    EndlessRun().ClearMissionData();
    HeaderBar::ForceHide();
    SceneConfig::LoadSceneWithLoadingScreen(SceneConfig::SCENE_SPLASH, true, false);
}

// The story scene's step plays the music and sets the camera; the map's traps follow from the floor's record.
void SceneEndlessMode::OnLoadMapFinish() {
    SceneStoryMode::OnLoadMapFinish();
    UpdateWaveInfo("");
}

const EnemyZoneModel* SceneEndlessMode::CurrentZone() const {
    return m_MissionEndlessController ? m_MissionEndlessController->m_CurrentRoundData.Get() : nullptr;
}

void SceneEndlessMode::SetProgressBar() {
    if (m_MissionController)
        SetSegmentsProgressBar({SegmentProgress{.segmentType = 1, .segmentScale = 1, .segmentValue = 0}});
}

void SceneEndlessMode::ShowBlackoutOfRecord() {
    const bool blackout = m_MissionEndlessController && m_MissionEndlessController->m_RoomModel &&
                          m_MissionEndlessController->m_RoomModel->m_IsBlackout;
    blackout ? DoBlackoutOn() : DoBlackoutOff();
    UpdateTextNextRound();
}

void SceneEndlessMode::ResumeRun() {
    ShowBlackoutOfRecord();
    GameDataManager& run = EndlessRun();
    RestoreParty();
    // Comes after RestoreParty, which settles the hero in control, so that the saved position goes
    // to that hero.
    if (m_Hero) m_Hero->SetPosition(ShiftedBySavedTile(run.m_SavedPos));
    ++run.m_CountResume;
    GameTracking::TrackCurrentResume(DBHelper::GetGameData(), run.m_CountResume);
    // Restored before the level continues, since the progress bar is worked out from this clock.
    m_Timer = static_cast<float>(run.m_TimePlayed);
    m_KilledEnemies = run.m_KilledEnemiesTotal;
    ShowKills();
    if (m_MissionEndlessController) {
        // Passes the seconds already spent on this floor, not in the whole run: 200 played with a
        // floor start of 150 gives 50. The controller may move that back to just before the boss
        // wave.
        m_MissionEndlessController->ContinueLevel(static_cast<int>(run.m_TimePlayed) - run.m_TimeStartRoundEndless,
                                                  run.m_CurRound);
    }
    // Together with the cleared flags below, this lets UpdateTimer count again.
    MISSION_STARTED = true;
    InGameManager::IS_ENDLESS_PREPARE_TRANSITIONING = InGameManager::IS_ENDLESS_TRANSITIONING = false;
    InGameManager::getInstance().CAN_SPAWN_ENEMY = true;
    run.DequeueOrder();
}

void SceneEndlessMode::StartNewRun() {
    ShowBlackoutOfRecord();
    InGameManager& manager = InGameManager::getInstance();
    // The first is in control and has started with the mission; the others start without control.
    for (size_t i = 0; i < manager.m_ListHeroParty.size(); ++i) {
        HeroController* hero = manager.m_ListHeroParty[i].Get();
        if (!hero) continue;
        i == 0 ? SelectInTeamBar(*hero) : hero->StartMission(false);
    }
    if (m_MissionEndlessController) m_MissionEndlessController->PreStartLevel(0);
    GameDataManager& run = EndlessRun();
    // With new perks to show, the objective is handed over as the popup's callback, so the level
    // starts only after both popups: perks, objective, then StartNewEndlessLevel.
    if (!run.m_ListNewPerks.empty())
        return PopupNewPerks::getInstance().ShowNewPerkTut(run.m_ListNewPerks,
                                                           Bind(this, &SceneEndlessMode::DoOpenMissionObjective));
    DoOpenMissionObjective();
}

void SceneEndlessMode::DoOpenMissionObjective() {
    PopupMissionObjective::getInstance().ShowTextEndless(Bind(this, &SceneEndlessMode::StartNewEndlessLevel),
                                                         kEndlessObjectiveSeconds);
}

void SceneEndlessMode::StartNewEndlessLevel() {
    MISSION_STARTED = true;
    InGameManager::IS_ENDLESS_PREPARE_TRANSITIONING = InGameManager::IS_ENDLESS_TRANSITIONING = false;
    // Spawning is allowed before StartLevel at the end of this method sets the first round going.
    InGameManager::getInstance().CAN_SPAWN_ENEMY = true;
    GameDataManager& run = EndlessRun();
    if (UpgradeUtils::HasStartPerk() || IS_TEST_MAP) run.EnqueueOrder(PopupPerkType::PerkStart);
    // The new id is in place before the tracking calls below, so they run with this run's id and
    // not that of the run before.
    run.m_RunID = Crypto::NewGuid();
    if (!IS_TEST_MAP) {
        TrackMatchStart();
        TrackLastChapterRun();
    }
    if (m_MissionEndlessController) m_MissionEndlessController->StartLevel(0);
}

// The clock stands still before the start, while paused, after the end and between rounds.
void SceneEndlessMode::UpdateTimer() {
    if (!m_IsStartMission || InGameManager::IS_PAUSE || IS_ENDED_GAME || !MISSION_STARTED ||
        InGameManager::IS_ENDLESS_PREPARE_TRANSITIONING || InGameManager::IS_ENDLESS_TRANSITIONING)
        return;
    m_Timer += Time::Delta();
    if (mainGameUI && mainGameUI->m_LbTimer)
        mainGameUI->m_LbTimer->SetText(NumberHelper::NumberToStringScientific(m_Timer));
    const float length = m_MissionEndlessController ? m_MissionEndlessController->m_RoundTime : 0;
    // The bar shows the share of this floor's time: with a floor start of 120, a clock of 150 and
    // a length of 60 it stands at 0.5. The length test avoids a division by zero when no round has
    // been built.
    if (length > 0) SetValueProgressBar((m_Timer - static_cast<float>(EndlessRun().m_TimeStartRoundEndless)) / length);
}

void SceneEndlessMode::UpdateTextNextRound() {
    if (!m_FloorText) return;
    // Rounds count from 0 and floors from 1, so m_CurRound 0 reads as floor 1.
    m_FloorText->SetText(fmt::format("{0}: {1}", LanguageUtils::GetLocalizeString("floor", "Floor", "Endless"),
                                     EndlessRun().m_CurRound + 1));
}

void SceneEndlessMode::OnLocalizeChange() {
    SceneStoryMode::OnLocalizeChange();
    UpdateTextNextRound();
}

// The controller calls this in the dark, while the old map and round number are still current. The
// hero is left without control until RegainControl.
void SceneEndlessMode::OntoNextRound() {
    InGameBase::OntoNextRound();
    StopHeroSkill();
    ForceDisableAllPoison();
    ForceDisableAllTrap();
    ClearEnemyBullets();
    // Killed before the pools are emptied, so that any enemy the kill hands back to a pool is
    // cleared with the rest.
    ForceKillAllZombies();
    // The next floor draws its own enemies: what the last one pooled and cached would only pile up floor by floor.
    Pool::Empty<EnemyController>();
    Pool::Empty<EnemyProjectile>();
    GamePrefabManager::getInstance().ClearPrefabEnemy();
    ClearAllMapItems();
    if (m_Hero) {
        m_Hero->SetPosition(m_HeroStartPos ? m_HeroStartPos->Position() : Vec2{0, 0});
        m_Hero->StopControl();
    }
}

// A round whose map does not load ends the run with what it has earned; the controller has already tried every
// other map of both pools.
void SceneEndlessMode::OnNextRound() {
    InGameBase::OnNextRound();
    UpdateTextNextRound();
    // The controller has already raised its round number, so the zone is chosen for the floor
    // about to start. On failure the method returns early, since there is no new map for the steps
    // below to set up.
    if (!m_MissionEndlessController || !m_MissionEndlessController->PickRandom()) {
        DoRoomComplete(kEndlessFinishNowDelay);
        return;
    }
    m_MissionEndlessController->InitRoom();
    SetupCamLimit();
    SetupMapBounds();
    SetBlackout();
}

void SceneEndlessMode::RegainControl() {
    // The run can end between the swap of maps and the end of the fade, and then the hero must not
    // be given back to the player.
    if (!m_Hero || IS_ENDED_GAME) return;
    m_Hero->SetPosition(m_HeroStartPos ? m_HeroStartPos->Position() : Vec2{0, 0});
    if (m_Hero->m_SkillsController) m_Hero->m_SkillsController->ReActivateSkill();
    m_Hero->StartControl(false);
}

void SceneEndlessMode::OnClickFinishNow() {
    DoRoomComplete(kEndlessFinishNowDelay);
}

bool SceneEndlessMode::DoRoomComplete(float /*timeComplete*/) {
    if (IS_ENDED_GAME) return false;
    // Set before anything else happens: a second call returns false, so the result and its reward
    // come once, and the controller's checks for an ended run already see it.
    IS_ENDED_GAME = true;
    if (m_CurMission && m_Hero) TKGameLog::LogRoomEnd(*m_CurMission, *m_Hero, GetTimeRoom());
    InGameManager::getInstance().CAN_SPAWN_ENEMY = false;
    EndlessRun().m_TimeStartRoom = Time::Now();
    // Also cancels a pending wait or transition, which could otherwise bring up another floor
    // behind the result.
    if (m_MissionEndlessController) m_MissionEndlessController->StopMission();
    DoMissionComplete();
    return true;
}

void SceneEndlessMode::OnMissionComplete() {
    GameDataManager& run = EndlessRun();
    run.m_TotalTimeMission += Time::Now() - run.m_TimeStartMission;
    RecordAchievement(false);
    InGameManager::getInstance().CAN_SPAWN_ENEMY = false;
    SoundConfig::getInstance().PlaySoundMissionComplete();
    // Counted from 0, the number of the round in play equals the number of rounds completed. The
    // reward uses it as it is, while the finish call and the result screen take round + 1 as the
    // floor reached.
    const int round = m_MissionEndlessController ? m_MissionEndlessController->currentRound : 0;
    const Shared<OfferData> reward = GetLevelReward(true, round);
    // When no result comes back, a default response takes its place, so the lines below can read
    // `response` without a null test. A failed response is reported, yet the result screen still
    // opens.
    const auto response =
        MakeShared<BaseRewardResponse>(OfflineLogic::FinishTogether([&] {
                                           return OfflineLogic::FinishEndless(round + 1, m_Timer, reward);
                                       }).value_or(BaseRewardResponse{}));
    if (response->success != 1) ErrorMgr::ShowError(response);
    GamePlayerPrefs::SaveCurMissionStats("");
    UIMissionComplete::getInstance().Show(true, m_Timer, m_KilledEnemies, static_cast<int>(run.m_CoinCollected),
                                          round + 1, run.GetCurMission(), response, reward);
}

// `worldID` is the number of rounds completed before the one in play.
Shared<OfferData> SceneEndlessMode::GetLevelReward(bool /*isWin*/, int worldID) {
    auto reward = MakeShared<OfferData>();
    reward->gold = static_cast<int>(EndlessRun().m_CoinCollected);
    const GameConfigManager& config = GameConfigManager::getInstance();
    const int rounds = std::max(0, worldID);
    // With 250 coins collected, 20 gold per round and 7 rounds completed, the total is 250 + 140 =
    // 390.
    reward->gold += config.CF_GOLD_PER_ROUND_ENDLESS * rounds;
    const int perBox = config.CF_ROUND_PER_EQUIPMENT_ENDLESS;
    // A setting of 0 turns the boxes off and also guards the division. With 5 rounds per box, 12
    // completed rounds open 12 / 5 = 2 boxes, the remainder being dropped.
    if (perBox != 0 && rounds > perBox) {
        for (int i = 0; i < rounds / perBox; ++i) {
            // Each box is opened separately and merged into the one offer; a draw that yields
            // nothing is passed over without ending the loop.
            if (const Shared<OfferData> box = GachaManager::OpenGachaBox(kEquipmentBox, 1, 0, nullptr, 1))
                reward->AddOffer(*box);
        }
    }
    reward->healthKit = 0;
    return reward;
}

void SceneEndlessMode::SkipRound() {
    // The round number rises in the transition as after a boss wave, so a skipped round counts as
    // completed in the reward.
    if (m_MissionEndlessController) m_MissionEndlessController->SkipToNextRound();
}
