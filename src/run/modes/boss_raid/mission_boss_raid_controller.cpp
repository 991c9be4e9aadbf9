/*
 * Runs the boss raid's rounds, one boss at a time. ExtractMapData draws and builds a map, and
 * InitRoom prepares the wave and the bosses; StartLevel opens a new run, while a resumed one goes
 * through SetBoss and ContinueLevel. FightBoss hands a boss to the wave controller, whose finish
 * callback, OnRoundFinish, moves on to the next. The counter currentRound is both the number of
 * bosses beaten and the index of the next in m_ListBoss, and it is copied to the run data for
 * resuming.
 */
#include "run/modes/boss_raid/mission_boss_raid_controller.h"

#include "analytics/run/run_analytics.h"
#include "data/catalogue/worlds/room_model.h"
#include "enemies/waves/boss/boss_fence.h"
#include "enemies/waves/boss/boss_raid_wave_controller.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/time/time.h"
#include "foundation/util/string_utils.h"
#include "rules/field/map/map_controller_generate.h"
#include "rules/pools/game_prefab_manager.h"
#include "run/core/in_game_manager.h"
#include "run/hud/level_progress_bar.h"
#include "run/scene/in_game_base.h"
#include "run/state/game_data_manager.h"

namespace {

constexpr float kRoomCompleteDelay = 3;

GameDataManager& Run() {
    return GameDataManager::getInstance();
}

}  // namespace

bool MissionBossRaidController::ExtractMapData() {
    GenerateZones();
    return true;
}

void MissionBossRaidController::GenerateZones() {
    PickMap();
    GenerateMap();
}

void MissionBossRaidController::PickMap() {
    // Cleared first, so that an empty list leaves None rather than an earlier choice.
    m_ChosenMapPartType = MapPartType::None;
    if (m_ListMapPartType.empty()) {
        Log::Error("The boss raid's template lists no map design");
        return;
    }
    // The upper bound is not drawn: three designs give an index from 0 to 2.
    m_ChosenMapPartType =
        m_ListMapPartType[static_cast<size_t>(Random::Range(0, static_cast<int>(m_ListMapPartType.size())))];
}

void MissionBossRaidController::GenerateMap() {
    BuildMapDesign(m_ChosenMapPartType);
}

// Builds a map that is already chosen, as when a run resumes. None is recorded too, but builds
// nothing.
void MissionBossRaidController::GenerateMap(MapPartType chosenMapPart) {
    m_ChosenMapPartType = chosenMapPart;
    if (chosenMapPart != MapPartType::None) GenerateMap();
}

// Needs the map to be built already, since the wave is given the current m_MapController.
// ResumeRun therefore calls it after building the saved map.
void MissionBossRaidController::ConfigureMapBossWave() {
    if (MapControllerGenerate* map = m_MapController.Get()) {
        if (map->m_BossFence) {
            map->m_BossFence->ResetFence();
            map->m_BossFence->HideFence();
        }
        map->ResetSpawnBoxTimer();
        map->m_CreateBoxes = false;
        map->m_CreateTrap = false;
    }
    if (!m_BossWaveController) return;
    m_BossWaveController->m_MapController = m_MapController;
    m_BossWaveController->Normalize();
    m_BossWaveController->m_OnWaveFinish = Bind(this, &MissionBossRaidController::OnRoundFinish);
}

void MissionBossRaidController::PickBoss() {
    m_ListBoss.clear();
    const std::vector<BossNameCode> all = EnumValues<BossNameCode>();
    for (int i = 0; i < m_NumberOfBosses; ++i) {
        BossNameCode boss = BossNameCode::None;
        // None is among the enum's values, so it is drawn again until another comes up; the loop
        // relies on the enum having at least one other value.
        while (boss == BossNameCode::None)
            boss = all[static_cast<size_t>(Random::Range(0, static_cast<int>(all.size())))];
        m_ListBoss.push_back(boss);
    }
}

void MissionBossRaidController::SetBoss(std::string_view bossList) {
    if (!bossList.empty()) {
        m_ListBoss.clear();
        for (const std::string& piece : StringUtils::Split(bossList, ',')) {
            const std::optional<BossNameCode> boss = ParseEnum<BossNameCode>(piece);
            // Unknown names and None are dropped, which leaves the list short. With five bosses
            // expected, five names of which one is unknown give four entries, and PickBoss draws
            // all five afresh.
            if (boss && *boss != BossNameCode::None) m_ListBoss.push_back(*boss);
        }
        if (static_cast<int>(m_ListBoss.size()) == m_NumberOfBosses) return;
    }
    PickBoss();
}

std::string MissionBossRaidController::BossListText() const {
    std::vector<std::string> names;
    names.reserve(m_ListBoss.size());
    for (const BossNameCode boss : m_ListBoss) names.push_back(EnumName(boss));
    return StringUtils::Join(names, ",");
}

void MissionBossRaidController::SetBossSegment() {
    InGameBase* scene = GetInGameBase();
    if (!scene || m_NumberOfBosses < 1) return;
    std::vector<SegmentProgress> segments;
    for (int k = 1; k <= m_NumberOfBosses; ++k) {
        // The scale is the marker's place along the whole bar, not the width of one part: five
        // bosses give 0.2, 0.4, 0.6, 0.8 and 1.
        segments.push_back({.segmentType = 1,
                            .segmentScale = static_cast<float>(k) / static_cast<float>(m_NumberOfBosses),
                            .segmentValue = 0});
    }
    scene->SetSegmentsProgressBar(segments);
}

void MissionBossRaidController::InitRoom() {
    ConfigureMapBossWave();
    // A test map sets the count from its list, and otherwise the list is drawn to the count. The
    // two must agree, because the markers use the count and the end of the raid uses the list's
    // size.
    if (IS_TEST_MAP) {
        m_NumberOfBosses = static_cast<int>(m_ListBoss.size());
    } else {
        PickBoss();
    }
    // Every boss's template is made now, so that none is loaded during a fight.
    for (const BossNameCode boss : m_ListBoss)
        GamePrefabManager::getInstance().GetPrefabEnemy(EnemyNameCode::None, boss);
}

void MissionBossRaidController::StartLevel(int roundStart) {
    IS_CLEAR = false;
    if (InGameBase* scene = GetInGameBase()) {
        scene->SetValueProgressBar(0);
        scene->SetProgressBarStatus(roundStart);
    }
    GameDataManager& run = Run();
    // The bosses and the map are stored before the first fight; ResumeRun reads both back to
    // rebuild the same raid.
    run.m_BossRaidList = BossListText();
    run.m_BossRaidMap = m_ChosenMapPartType;
    currentRound = 0;
    run.m_CurRound = 0;
    // The fights start at the first boss whatever roundStart says; that value only reaches the
    // progress bar.
    FightBoss(0);
}

void MissionBossRaidController::ContinueLevel(int /*time*/, int roundStart) {
    IS_CLEAR = false;
    currentRound = roundStart;
    ShowProgress();
    // A run saved after its last boss fell has no fight left, as with round 5 of 5, so the room is
    // completed at once.
    if (currentRound >= static_cast<int>(m_ListBoss.size())) {
        if (InGameBase* scene = GetInGameBase()) scene->DoRoomComplete(kRoomCompleteDelay);
        return;
    }
    Run().m_CurRound = currentRound;
    FightBoss(currentRound);
}

void MissionBossRaidController::OnRoundFinish() {
    InGameBase* scene = GetInGameBase();
    // A wave that finishes after the game has ended must not count a round or start another fight.
    if (scene && scene->IS_ENDED_GAME) return;
    GameDataManager& run = Run();
    run.m_TimeBossFought.push_back(Time::Now() - run.m_TimeBossAppear);
    // The round goes up before the bar and the end test read it: beating the second of five makes
    // it 2, and the bar shows 0.4.
    ++currentRound;
    run.m_CurRound = currentRound;
    ShowProgress();
    if (currentRound >= static_cast<int>(m_ListBoss.size())) {
        if (scene) scene->DoRoomComplete(kRoomCompleteDelay);
        return;
    }
    InGameManager::getInstance().CallInstantPerk(kInstantPerksPerBoss);
    FightBoss(currentRound);
}

void MissionBossRaidController::StopMission() {
    if (InGameBase* scene = GetInGameBase()) {
        if (const Ref<RunMinuteReport> report = scene->GetNode().Get<RunMinuteReport>()) report->CancelTrackMinute();
    }
    // Once every boss has fallen, the last wave has already finished and there is nothing to stop.
    if (currentRound < static_cast<int>(m_ListBoss.size()) && m_BossWaveController) m_BossWaveController->StopWave();
}

void MissionBossRaidController::FightBoss(int round) {
    if (!m_BossWaveController || round >= static_cast<int>(m_ListBoss.size())) return;
    m_BossWaveController->m_BossesInRaid = static_cast<int>(m_ListBoss.size());
    m_BossWaveController->SetBoss(m_ListBoss[static_cast<size_t>(round)]);
    // Rounds count from 0 here, but the wave is numbered from 1. The boss and the raid's size are
    // set before the wave is scheduled.
    m_BossWaveController->ScheduleWave(round + 1);
}

void MissionBossRaidController::ShowProgress() {
    InGameBase* scene = GetInGameBase();
    if (!scene) return;
    scene->SetProgressBarStatus(currentRound);
    const auto bosses = static_cast<float>(m_ListBoss.size());
    // An empty list shows 0 instead of dividing by zero.
    scene->SetValueProgressBar(bosses > 0 ? static_cast<float>(currentRound) / bosses : 0);
}
