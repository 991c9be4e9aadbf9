/*
 * Keeps an endless run supplied with rounds: it draws a map, builds it with one round object, and
 * swaps both for the next once that round is over. PickRandom and PickSpecific both go through
 * Build, which stores the map's record and zone before it makes the map and round. The scene then
 * calls InitRoom, and StartLevel or ContinueLevel sets the first round going. After each finished
 * round a wait and a fade lead back into the scene, which picks again in the dark. Map, zone and
 * round number are also written to GameDataManager, from which a resumed run is rebuilt.
 */
#include "run/modes/endless/mission_endless_controller.h"

#include <algorithm>
#include <cmath>

#include "data/catalogue/worlds/db_world_config.h"
#include "data/catalogue/worlds/room_model.h"
#include "data/catalogue/worlds/trap_spawn_config.h"
#include "data/catalogue/worlds/worlds.h"
#include "data/config/game_config_manager.h"
#include "data/levels/enemy_zone_model.h"
#include "enemies/waves/enemy_round_controller.h"
#include "engine/core/random.h"
#include "engine/scene/prefab.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_group.h"
#include "foundation/loaders/templates.h"
#include "rules/field/map/map_controller_generate.h"
#include "run/core/in_game_manager.h"
#include "run/scene/in_game_base.h"
#include "run/state/game_data_manager.h"

namespace {

// Seconds of the transition: black is reached at 0.5, the maps are swapped at 2.0, the picture
// starts to return at 3.5, and the next round starts at 3.6.
constexpr float kFadeIn = 0.5f;
constexpr float kDark = 1.5f;
constexpr float kFadeOut = 0.1f;
// A round resumed at or past its boss wave goes on this many seconds before it.
constexpr int kResumeBeforeBoss = 5;

GameDataManager& EndlessRunData() {
    return GameDataManager::getInstance();
}

// An id has meaning only within its kind of map, so the kind chooses the loader. A kind with no
// case leaves `map` empty.
Prefab<MissionStoryModeController> LoadTemplate(const EndlessMapInfo& entry) {
    Prefab<> map;
    switch (entry.mapMode) {
        case MissionType::StoryMode:
            map = GameUtils::LoadMapStory(entry.mapIds);
            break;
        case MissionType::GoldRush:
            map = GameUtils::LoadMapGoldRush(entry.mapIds);
            break;
        case MissionType::DailyChallenge:
            map = GameUtils::LoadMapDailyChallenge(entry.mapIds);
            break;
        case MissionType::Endless:
            map = GameUtils::LoadMapEndless(entry.mapIds);
            break;
    }
    return map.As<MissionStoryModeController>();
}

// With no scene the run counts as not ended, so the callers carry on and must test the scene
// themselves.
bool EndedRun(InGameBase* scene) {
    return scene && scene->IS_ENDED_GAME;
}

}  // namespace

void MissionEndlessController::LoadMapCache() {
    m_MapPool = EndlessMapPool::General(static_cast<int>(DBHelper::GetListWorldStorys().size()));
    m_MapPoolEndless = EndlessMapPool::Endless();
}

bool MissionEndlessController::PickRandom() {
    if (m_MapPool.empty()) LoadMapCache();
    const int rate = GameConfigManager::getInstance().CF_PICK_MAP_ENDLESS_RATE;
    // The loop ends because each failed entry joins m_FailedMaps, which Pick leaves out, so the
    // candidates shrink until one builds or Pick returns null.
    while (const EndlessMapInfo* entry =
               EndlessMapPool::Pick(m_MapPool, m_MapPoolEndless, rate, m_FailedMaps, Random::Rules())) {
        const EndlessMapInfo picked = *entry;
        // The first rounds take the first zone; the zone is drawn once the record is known.
        if (Build(picked, -1)) return true;
        m_FailedMaps.push_back(picked);
    }
    return false;
}

bool MissionEndlessController::PickSpecific() {
    if (m_MapPool.empty()) LoadMapCache();
    const GameDataManager& run = EndlessRunData();
    // Build takes a negative zone as a request to draw one, so a saved value below 0 is raised to
    // 0 to keep the resumed zone from being random.
    return Build({run.m_EndlessMapMissionType, run.m_CurWorld}, std::max(0, run.m_ChosenRoundNumEndless));
}

// `zone` below 0 draws it: the first zone in the first rounds, any zone later.
bool MissionEndlessController::Build(const EndlessMapInfo& entry, int zone) {
    const Prefab<MissionStoryModeController> map = LoadTemplate(entry);
    const int zones = map && map->m_RoomModel ? static_cast<int>(map->m_RoomModel->m_ListZoneData.size()) : 0;
    if (zones > 0) {
        // With kFirstZoneRounds at 6, currentRound 0 to 5 gives zone 0, and 6, the seventh floor,
        // is the first to draw. The caller must therefore have raised currentRound before it
        // picks.
        if (zone < 0) zone = currentRound < kFirstZoneRounds ? 0 : Random::Range(0, zones);
        // A saved zone that the rebuilt record no longer has plays its first zone.
        if (zone >= zones) zone = 0;
    }
    // A zone whose text could not be read has no boss wave, and its floor would never end.
    const Shared<EnemyZoneModel> picked = zones > 0 ? map->m_RoomModel->m_ListZoneData[zone] : nullptr;
    if (!picked || !picked->m_BossWaveData) {
        m_CurrentMap = {};
        return false;
    }
    m_CurrentMap = map;
    // The fields from here on are set before the two Generate calls, which read the map type, the
    // record and chosenRoundNum from them rather than from parameters.
    m_CurrentMapModel = map->m_RoomModel->Clone();
    m_ChosenMapPartType = m_CurrentMapModel->m_MapType;
    GameDataManager& run = EndlessRunData();
    run.m_CurWorld = entry.mapIds;
    run.m_EndlessMapMissionType = entry.mapMode;
    chosenRoundNum = zone;
    run.m_ChosenRoundNumEndless = chosenRoundNum;
    GenerateMap();
    GenerateRound();
    return true;
}

void MissionEndlessController::GenerateMap() {
    BuildMapDesign(m_ChosenMapPartType);
}

void MissionEndlessController::GenerateRound() {
    ClearRounds();
    // Dropped before anything can fail, so that after an early return ActivateCurrentRound finds
    // no round and does nothing, instead of starting the previous floor's.
    m_CurrentRound = {};
    if (!m_CurrentMapModel) return;
    m_CurrentRoundData = m_CurrentMapModel->m_ListZoneData[chosenRoundNum];
    // The round fights under the endless record, not the picked map's.
    EnemyRoundController* round =
        BuildRound(*m_CurrentRoundData, m_RoomModel ? *m_RoomModel : *m_CurrentMapModel, {0, 0});
    if (!round) return;
    round->m_OnFinish = Bind(this, [this] { OnRoundFinish(); });
    m_CurrentRound = *round;
    // Kept for two uses: ResumeTime takes it as the start of the boss wave, and the scene divides
    // by it to fill the progress bar.
    m_RoundTime = RoundLength(*round);
}

void MissionEndlessController::InitRoom() {
    if (!m_CurrentMapModel || !m_CurrentMap || !m_CurrentRoundData || !m_MapController) return;
    MapControllerGenerate& map = *m_MapController;
    ReadyMap(map, *m_CurrentMapModel);
    ApplyTraps(map);
    // Read only after ApplyTraps, which has just passed this map's trap chances to the run; read
    // earlier, it could reflect the previous floor.
    map.m_CreateTrap = !EndlessRunData().m_ListTrapTypeChance.empty();
}

void MissionEndlessController::ApplyTraps(MapControllerGenerate& map) const {
    GameDataManager& run = EndlessRunData();
    const RoomModel& record = *m_CurrentMapModel;
    // The world's trap settings apply only when the world, its data and its trap_config all exist;
    // otherwise control falls through to the values in the map's own record.
    if (m_MapModeType == MissionType::StoryMode) {
        const Shared<DBWorldConfig> world = DBHelper::GetWorldByIndex(record.m_WorldID);
        if (world && world->data && world->data->trap_config) {
            const TrapSpawnConfig& traps = *world->data->trap_config;
            run.SetupTrapChance(traps.trap_rate);
            map.m_TrapsPerSpawn = traps.traps_per_spawn;
            map.m_TrapSpawnInterval = traps.trap_spawn_interval;
            map.m_TrapSpawnDistanceMinScale = traps.trap_spawn_distance_min;
            map.m_TrapSpawnDistanceMaxScale = traps.trap_spawn_distance_max;
            return;
        }
    }
    run.SetupTrapChance(record.m_TrapConfig);
    map.m_TrapsPerSpawn = record.m_TrapsPerSpawn;
    map.m_TrapSpawnInterval = record.m_TrapSpawnInterval;
    map.m_TrapSpawnDistanceMinScale = record.m_TrapSpawnDistanceMinScale;
    map.m_TrapSpawnDistanceMaxScale = record.m_TrapSpawnDistanceMaxScale;
}

void MissionEndlessController::StartLevel(int roundStart) {
    IS_CLEAR = false;
    if (InGameBase* scene = GetInGameBase()) scene->SetProgressBarStatus(0);
    currentRound = std::max(0, roundStart);
    EndlessRunData().m_CurRound = currentRound;
    ActivateCurrentRound(0);
}

void MissionEndlessController::ContinueLevel(int time, int roundStart) {
    IS_CLEAR = false;
    currentRound = roundStart;
    EndlessRunData().m_CurRound = currentRound;
    if (InGameBase* scene = GetInGameBase()) scene->SetProgressBarStatus(0);
    ActivateCurrentRound(ResumeTime(m_RoundTime, time));
}

float MissionEndlessController::ResumeTime(float bossStart, int time) {
    // With a boss start of 60.7, a saved time of 60 resumes at 60, while 61 resumes at 60 - 5 =
    // 55. A boss start of 3 with a time of 10 gives -2, which the clamp below turns into 0.
    const float at = bossStart > static_cast<float>(time)
                         ? static_cast<float>(time)
                         : std::trunc(bossStart) - static_cast<float>(kResumeBeforeBoss);
    return std::max(0.f, at);
}

void MissionEndlessController::ActivateCurrentRound(float timeIntoZone) {
    if (!m_CurrentRound) return;
    timeIntoZone > 0 ? m_CurrentRound->ActiveRound(timeIntoZone) : m_CurrentRound->ActiveRound();
}

void MissionEndlessController::OnRoundFinish() {
    if (EndedRun(GetInGameBase())) return;
    // Set before the wait begins, because the scene's clock stands still while it is true: the
    // pause between rounds does not count as time survived.
    InGameManager::IS_ENDLESS_PREPARE_TRANSITIONING = true;
    StartRoutine(WaitToCallFunc(kWaitAfterRound, false, Bind(this, &MissionEndlessController::TransitionToNewRound)));
}

Routine MissionEndlessController::WaitToCallFunc(float time, bool isRealtime, Action<> action) {
    if (isRealtime) {
        co_await RealSeconds(time);
    } else {
        co_await Seconds(time);
    }
    if (action) action();
}

void MissionEndlessController::TransitionToNewRound() {
    // Asked again because the run may have ended during the wait since OnRoundFinish.
    if (EndedRun(GetInGameBase())) return;
    if (m_TransitionCanvas) {
        m_TransitionCanvas->SetAlpha(0);
        m_TransitionCanvas->SetActive(true);
    }
    InGameManager::IS_ENDLESS_TRANSITIONING = true;
    const Tween fadeIn = m_TransitionCanvas ? Tweens::Fade(*m_TransitionCanvas, 1, kFadeIn) : Tween();
    const Tween fadeOut = m_TransitionCanvas ? Tweens::Fade(*m_TransitionCanvas, 0, kFadeOut) : Tween();
    // The sequence carries the node's instance id so that StopMission can kill it by that id.
    // Without a canvas, plain intervals of the same length replace the fades, so the timing stays
    // the same.
    Tween sequence = Tweens::Sequence(*this).SetId(GetNode().InstanceId());
    fadeIn ? sequence.Append(fadeIn) : sequence.AppendInterval(kFadeIn);
    sequence.AppendInterval(kDark);
    sequence.AppendCallback(Bind(this, [this] {
        InGameBase* scene = GetInGameBase();
        if (scene) scene->OntoNextRound();
        // Raised between the two scene calls: OntoNextRound clears the old floor under the old
        // number, and OnNextRound needs the new one for the floor text and for the zone choice in
        // Build.
        ++currentRound;
        EndlessRunData().m_CurRound = currentRound;
        if (scene) scene->OnNextRound();
    }));
    sequence.AppendInterval(kDark);
    fadeOut ? sequence.Append(fadeOut) : sequence.AppendInterval(kFadeOut);
    sequence.AppendCallback(Bind(this, [this] {
        if (m_TransitionCanvas) m_TransitionCanvas->SetActive(false);
        InGameBase* scene = GetInGameBase();
        if (scene) scene->SetProgressBarStatus(0);
        ActivateCurrentRound(0);
        // The clock has stood still since the last round finished, so this marks where the new
        // round begins on it. A timer of 183.6 is stored as 183.
        if (scene) EndlessRunData().m_TimeStartRoundEndless = static_cast<int>(scene->GetTimer());
        InGameManager::IS_ENDLESS_PREPARE_TRANSITIONING = InGameManager::IS_ENDLESS_TRANSITIONING = false;
        EndlessRunData().DequeueOrder();
        if (scene) scene->RegainControl();
    }));
}

void MissionEndlessController::StopMission() {
    if (m_CurrentRound) m_CurrentRound->StopRound();
    // Ends a wait still pending from OnRoundFinish; the tween kill below does the same for a
    // transition already under way.
    StopAllRoutines();
    Tweens::KillId(GetNode().InstanceId());
}

void MissionEndlessController::SkipToNextRound() {
    // Stopping first clears any wait or transition in progress, so that OnRoundFinish starts the
    // only one and the round number rises once.
    StopMission();
    OnRoundFinish();
}
