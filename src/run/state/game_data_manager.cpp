/*
 * Brings the run state into being and prepares it for a launch. A screen sets mode, world and
 * mission on the one instance, then InitRoom resets the run, works out its enemy scale and perks,
 * and may restore a saved run. Delayed calls run as routines of this component, so stopping its
 * routines drops them.
 */
#include "run/state/game_data_manager.h"

#include "analytics/log/run_log.h"
#include "analytics/tracking/game_tracking.h"
#include "data/catalogue/heroes/hero_model.h"
#include "data/catalogue/heroes/heroes.h"
#include "data/catalogue/worlds/db_event.h"
#include "data/catalogue/worlds/room_model.h"
#include "data/config/game_config_manager.h"
#include "data/modes/mode_row.h"
#include "data/rewards/offer_data.h"
#include "data/save/game_data.h"
#include "data/save/user_data.h"
#include "engine/core/services.h"
#include "foundation/singletons/singleton_object.h"
#include "foundation/util/simple_log.h"

namespace {

// The mode table reads the run's mode from here; without a run state the story's is asked.
GameMode CurrentRunMode() {
    // InstanceOf is read directly, since getInstance would create a node merely because the mode
    // was asked for.
    const Ref<GameDataManager>& run = InstanceOf<GameDataManager>();
    return run ? run->m_GameMode : GameMode::StoryMode;
}

[[maybe_unused]] const bool kModeSource = (ModeRows::SetCurrentMode(&CurrentRunMode), true);

}  // namespace

GameDataManager& GameDataManager::getInstance() {
    Ref<GameDataManager>& instance = InstanceOf<GameDataManager>();
    // Inactive nodes count too, so an instance that is switched off in the scene is reused instead
    // of doubled.
    if (!instance) instance = FindFirstOfType<GameDataManager>(Inactive::Include);
    return instance ? *instance : Node::Create("GameDataManager").Add<GameDataManager>();
}

void GameDataManager::OnCreate() {
    if (!ClaimInstance(*this)) return;
    GetNode().KeepAcrossScenes();
    GetNode().SetName("GameDataManager");
    // CollectCoin and CollectOffer write through this pointer unchecked, so it has to exist even
    // before the first ResetData.
    m_GameReward = MakeShared<OfferData>();
    Normalize();
}

void GameDataManager::Normalize() {
    if (!m_CurHero) LoadHeroData();
    if (!m_CurMission) m_CurMission = MakeShared<RoomModel>();
    m_CurMission->Normalize();
}

void GameDataManager::SetupEventMode(const DBEvent& event, EventDifficult difficulty) {
    m_EventDifficult = difficulty;
    m_GameMode = GameMode::Event;
    SimpleLog::Log("Event Difficulty: ", EnumName(difficulty));
    if (m_CurHero && event.data && m_CurHero->m_ElementType == event.data->enemy_v) {
        m_EventAttackBonus = static_cast<float>(event.data->v_effect);
    }
}

void GameDataManager::SetCurMission(const RoomModel& mission) {
    m_CurMission = mission.Clone();
    m_CurWorld = m_CurMission->m_WorldID;
}

void GameDataManager::LoadNewGameRooms() {
    if (ModeRows::Of(m_GameMode).storyWorlds) UserData::SaveCurWorldID(m_CurWorld, true);
    m_TotalTimeMission = 0;
}

int GameDataManager::GetMaxReviveCount() const {
    const ModeRow& mode = ModeRows::Of(m_GameMode);
    // reviveCap points to a member of the config; a mode without one allows a single revive.
    return mode.reviveCap ? GameConfigManager::getInstance().*mode.reviveCap : 1;
}

void GameDataManager::InitRoom(bool isTest) {
    // The reset goes first: in story modes it sets the world and its scale, which the enemy scale
    // on the next line is multiplied by and then keeps.
    ResetData();
    CalcEnemyScaleState();
    LoadAllPerksData();
    if (!isTest) IS_PLAY_SAVED_MISSION = LoadSavedMission();
    TKGameLog::LogRunStart(m_CurWorld);
    GameTracking::TrackWorldStart(DBHelper::GetGameData(), m_CurWorld);
}

void GameDataManager::CallFunc(float time, bool isRealTime, Action<> action) {
    StartRoutine(WaitToCallFunc(time, isRealTime, std::move(action)));
}

// The action is taken by value because it has to outlive the caller while the routine is
// suspended.
Routine GameDataManager::WaitToCallFunc(float time, bool isRealTime, Action<> action) {
    if (isRealTime) {
        co_await RealSeconds(time);
    } else {
        co_await Seconds(time);
    }
    if (action) action();
}
