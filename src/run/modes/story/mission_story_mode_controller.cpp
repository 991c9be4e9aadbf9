/*
 * Builds a mission's map, places and enemy rounds from its RoomModel, then plays the rounds in
 * list order. ExtractMapData parses the record and generates the objects; InitRoom then ties each
 * round's end to OnRoundFinish, so it must come after generation and before StartLevel or
 * ContinueLevel. OnRoundFinish moves currentRound on and either activates the next round or asks
 * the scene to complete the room. The round index is copied to GameDataManager as it changes.
 * UpdateData goes the other way and writes the rounds in the scene back into the record.
 */
#include "run/modes/story/mission_story_mode_controller.h"

#include <algorithm>
#include <cmath>

#include "analytics/run/run_analytics.h"
#include "combat/hero/hero_controller.h"
#include "data/catalogue/worlds/room_model.h"
#include "data/config/config_values.h"
#include "data/modes/mode_row.h"
#include "data/offers/piggy_bank.h"
#include "data/quests/quest_counts.h"
#include "data/save/user_data.h"
#include "enemies/waves/boss/boss_fence.h"
#include "enemies/waves/enemy_round_controller.h"
#include "engine/reflect/json_value.h"
#include "engine/scene/prefab.h"
#include "rules/field/map/map_controller_generate.h"
#include "run/core/in_game_manager.h"
#include "run/modes/story/mission_places.h"
#include "run/offers/round_offer.h"
#include "run/scene/in_game_base.h"
#include "run/state/game_data_manager.h"

namespace {

constexpr float kRoomCompleteDelay = 3;
constexpr int kDefenseCountdown = 10;
// A round resumed at or past its end goes on this many seconds before it.
constexpr int kResumeBeforeEnd = 5;

bool IsDefense() {
    return GameDataManager::getInstance().m_GameplayType == PlayType::Defense;
}

}  // namespace

// A round lasts until its boss wave starts. A round without zone data or a boss wave counts as 0
// seconds.
float MissionStoryModeController::RoundLength(const EnemyRoundController& round) {
    const Shared<EnemyZoneModel>& zone = round.m_ZoneData;
    return zone && zone->m_BossWaveData ? zone->m_BossWaveData->m_StartTime : 0;
}

// So 2.5 gives 2 and 3.5 gives 4. The mission total and SecondsBefore both go through here, which
// keeps their sums in agreement.
int MissionStoryModeController::WholeSeconds(float seconds) {
    // The default rounding mode takes halves to the even neighbour.
    return static_cast<int>(std::nearbyint(seconds));
}

bool MissionStoryModeController::ExtractMapData() {
    if (!m_RoomModel) return false;
    // A failed parse may leave the model partly filled, so the copy is put back. In that case
    // nothing is generated and the objects already in the scene stay.
    const Shared<RoomModel> before = m_RoomModel->Clone();
    if (!m_RoomModel->ParseData(m_RoomModel->m_EnemyData)) {
        m_RoomModel = before;
        return false;
    }
    GenerateZones();
    return true;
}

// The map comes first because BuildRound hands m_MapController to each round.
void MissionStoryModeController::GenerateZones() {
    GenerateMap();
    GeneratePlaces();
    GenerateEnemies();
}

void MissionStoryModeController::GeneratePlaces() {
    // Destroying the container also removes the marks that say its beams and grounds were started,
    // so the new ones can be set going.
    if (m_PlaceParent) m_PlaceParent->Destroy();
    m_PlaceParent = GetNode().AddChild("PlaceContainer");
    if (m_RoomModel) MissionPlaces::Build(*m_PlaceParent, *m_RoomModel);
}

void MissionStoryModeController::GenerateMap() {
    BuildMapDesign(m_RoomModel ? m_RoomModel->m_MapType : MapPartType::None);
}

// Any earlier map is destroyed first, inactive ones included. With no design, or a prefab that
// cannot be loaded, m_MapController stays empty, which is why its users test it.
void MissionStoryModeController::BuildMapDesign(MapPartType design) {
    if (!m_MapParent) m_MapParent = GetNode().AddChild("MapContainer");
    m_MapParent->SetActive(true);
    for (const Ref<MapControllerGenerate>& map :
         m_MapParent->GetAllInChildren<MapControllerGenerate>(Inactive::Include))
        map->GetNode().Destroy();
    m_MapController = {};
    if (design == MapPartType::None) return;

    const std::string name = std::string(EnumName(design));
    const Prefab<MapControllerGenerate> prefab = Prefab<MapControllerGenerate>::Load("LevelDesign/MapDesign/" + name);
    if (!prefab) return;
    MapControllerGenerate& map = prefab.Instantiate({.parent = m_MapParent.Get()});
    map.GetNode().SetName(name);
    map.GetNode().SetLocalPosition({0, 0});
    m_MapController = map;
}

void MissionStoryModeController::GenerateEnemies() {
    ClearRounds();
    // ClearRounds destroys the nodes but leaves this list alone, so it is emptied here before the
    // new rounds are added.
    m_ListRoundEnemy.clear();
    if (!m_RoomModel) return;
    for (const Shared<EnemyZoneModel>& zone : m_RoomModel->m_ListZoneData) {
        EnemyRoundController* round = BuildRound(*zone, *m_RoomModel, zone->m_Pos);
        if (!round) return;
        m_ListRoundEnemy.emplace_back(*round);
    }
    UpdateRoundName();
}

void MissionStoryModeController::ClearRounds() {
    if (!m_ZoneParent) m_ZoneParent = GetNode().AddChild("RoundContainer");
    m_ZoneParent->SetActive(true);
    for (const Ref<EnemyRoundController>& round :
         m_ZoneParent->GetAllInChildren<EnemyRoundController>(Inactive::Include))
        round->GetNode().Destroy();
}

EnemyRoundController* MissionStoryModeController::BuildRound(EnemyZoneModel& zone, const RoomModel& mission,
                                                             Vec2 position) {
    const Prefab<EnemyRoundController> prefab = Prefab<EnemyRoundController>::Load(EnemyRoundController::kPath);
    if (!prefab) return nullptr;
    EnemyRoundController& round = prefab.Instantiate({.parent = m_ZoneParent.Get()});
    // The round works on clones, so what it changes does not reach m_RoomModel; UpdateDataZones is
    // what copies it back.
    round.m_ZoneData = zone.Clone();
    round.m_MissionData = mission.Clone();
    round.GetNode().SetLocalPosition(position);
    round.m_MapController = m_MapController;
    // Must follow the assignments above, since the enemies are generated from the round's data.
    round.GenEnemies();
    return &round;
}

void MissionStoryModeController::UpdateRoundName() {
    for (int i = 0; i < RoundCount(); ++i) {
        EnemyRoundController& round = *m_ListRoundEnemy[i];
        // Numbers shown start at 1 while currentRound starts at 0, so index 2 is named Round_3,
        // with _LastRound added when its data says so.
        round.m_ZoneNumber = i + 1;
        const bool last = round.m_ZoneData && round.m_ZoneData->IS_LAST_ROUND;
        round.GetNode().SetName(fmt::format("Round_{}{}", i + 1, last ? "_LastRound" : ""));
    }
}

void MissionStoryModeController::InitRoom() {
    if (m_MapController && m_RoomModel) ReadyMap(*m_MapController, *m_RoomModel);

    int total = 0;
    // Each round is made whole before adding: 60.4 and 90.5 give 60 + 90 = 150.
    for (const Ref<EnemyRoundController>& round : m_ListRoundEnemy) total += WholeSeconds(RoundLength(*round));
    if (InGameBase* scene = GetInGameBase()) scene->SetTotalMapTime(static_cast<float>(total));
    for (const Ref<EnemyRoundController>& round : m_ListRoundEnemy) {
        // This callback is what drives the mission from one round to the next; without it a
        // finished round would lead nowhere.
        round->m_OnFinish = Bind(this, [this] { OnRoundFinish(); });
    }
}

void MissionStoryModeController::ReadyMap(MapControllerGenerate& map, const RoomModel& record) {
    map.m_BoxSpawnInterval = record.m_BoxSpawnInterval;
    map.m_BoxesPerSpawn = record.m_BoxesPerSpawn;
    map.m_BoxSpawnDistanceMinScale = record.m_BoxSpawnDistanceMinScale;
    map.m_BoxSpawnDistanceMaxScale = record.m_BoxSpawnDistanceMaxScale;
    if (map.m_BossFence) {
        map.m_BossFence->ResetFence();
        map.m_BossFence->HideFence();
    }
    // The timers are reset after the new box settings are copied in, so they do not restart from
    // those of an earlier record.
    map.ResetSpawnBoxTimer();
    map.ResetSpawnTrapTimer();
    // Boxes are created only when the run has a list of item chances for them.
    map.m_CreateBoxes = !GameDataManager::getInstance().m_ListBoxItemChance.empty();
}

// Sets the round index, with negatives taken as 0, but starts no round or place.
void MissionStoryModeController::PreStartLevel(int roundStart) {
    currentRound = std::max(0, roundStart);
    GameDataManager::getInstance().m_CurRound = currentRound;
}

void MissionStoryModeController::StartLevel(int roundStart) {
    IS_CLEAR = false;
    const int round = std::max(0, roundStart);
    InGameBase* scene = GetInGameBase();
    if (scene) scene->SetProgressBarStatus(round);

    GameDataManager& run = GameDataManager::getInstance();
    // The starting gold chest needs a hero in the scene, a best world above 1, a mode that
    // collects gold and the config switch, which counts as off when it is not set.
    if (scene && scene->m_Hero && UserData::GetBestWorld() > 1 && ModeRows::Current().collectsGold &&
        DBHelper::GetConfigInt("enable_ingame_gold_chest", 0) > 0) {
        scene->DropGoldChestAtStart(scene->m_Hero->Position());
    }

    currentRound = round;
    // The scale is set before BeginRound, so the round is activated with its own scale and not the
    // previous one.
    SetRoundStatScale(currentRound);
    run.m_CurRound = currentRound;
    if (m_PlaceParent) MissionPlaces::StartPlaces(*m_PlaceParent);
    BeginRound();
}

// The time counts from the start of the mission, not of the round. With two rounds of 60 seconds,
// time 75 in round 1 resumes that round 15 seconds in.
void MissionStoryModeController::ContinueLevel(int time, int roundStart) {
    IS_CLEAR = false;
    currentRound = roundStart;
    InGameBase* scene = GetInGameBase();
    if (scene) scene->SetProgressBarStatus(roundStart);
    // A run saved after its last round has nothing left to play and goes straight to completion.
    if (currentRound >= RoundCount()) {
        if (scene) scene->DoRoomComplete(kRoomCompleteDelay);
        return;
    }
    GameDataManager::getInstance().m_CurRound = currentRound;
    SetRoundStatScale(currentRound);
    if (m_PlaceParent) MissionPlaces::StartPlaces(*m_PlaceParent);

    const int before = SecondsBefore(currentRound);
    float elapsed = time < before ? 0.f : static_cast<float>(time - before);
    EnemyRoundController& round = *m_ListRoundEnemy[currentRound];
    const float length = RoundLength(round);
    // With 60 seconds before a 60 second round and a time of 130, elapsed is 70, past the end. The
    // scene's timer is set to 115 and the round resumes at 55, leaving 5 seconds.
    if (length <= elapsed) {
        if (scene) scene->SetTimer(static_cast<float>(before) + length - kResumeBeforeEnd);
        elapsed = static_cast<float>(WholeSeconds(length) - kResumeBeforeEnd);
    }
    // Uses the corrected elapsed time, so the example above counts down from 5.
    if (IsDefense() && IsAtLastRound()) StartDefenseCountdown(length - elapsed);
    // A round shorter than the five second margin would give a negative time, so it begins at 0: a
    // length of 3 gives -2.
    round.ActiveRound(std::max(0.f, elapsed));
}

void MissionStoryModeController::OnRoundFinish() {
    GameDataManager& run = GameDataManager::getInstance();
    InGameBase* scene = GetInGameBase();
    // The first round of a trial ends the session here, before any progress or quest is counted.
    if (ModeRows::Current().trial && currentRound < 1) {
        if (scene) scene->OnEndTrialOfferSession();
        return;
    }
    // Read before the index moves on, as CurrentRound would then return the next round. The offer
    // below also needs the index of the round just cleared.
    const EnemyRoundController* finished = CurrentRound();
    const bool skip = finished && finished->m_ZoneData && finished->m_ZoneData->IS_SKIP_BOSS_WAVE;
    RoundOffer::OnRoundCleared(*this, currentRound, RoundCount());

    ++currentRound;
    SetRoundStatScale(currentRound);
    if (scene) scene->SetProgressBarStatus(currentRound);
    run.m_CurRound = currentRound;

    DBHelper::AddPiggybankPoint();
    QuestCounts::SeasonDaily(SeasonEventDailyQuestType::CompleteMatchMainChapter, 1);
    QuestCounts::MiniDaily(MiniEventDailyQuestType::CompleteMatchMainChapter, 1);

    if (currentRound >= RoundCount()) {
        // A skipped boss wave or a defense mission completes at once; other missions wait three
        // seconds.
        if (scene) scene->DoRoomComplete(skip || IsDefense() ? 0 : kRoomCompleteDelay);
        return;
    }
    BeginRound();
    if (IsDefense() && IsAtLastRound()) StartDefenseCountdown(RoundLength(*m_ListRoundEnemy[currentRound]));
    // After a skipped boss wave the box timer simply runs on into the next round.
    if (!skip) ResetBoxTimer();
}

void MissionStoryModeController::BeginRound() {
    if (EnemyRoundController* round = CurrentRound()) round->ActiveRound();
}

// The countdown covers the mission's last ten seconds; a shorter remainder is counted down from the start.
void MissionStoryModeController::StartDefenseCountdown(float remaining) {
    // With 42.3 seconds left the wait is 32.3 and the count is 10. With 6.2 left the wait is
    // negative, so a count of 7 begins at once. The lower bound of 1 covers a remainder of zero or
    // less.
    const int duration = std::clamp(static_cast<int>(std::ceil(remaining)), 1, kDefenseCountdown);
    StartRoutine(ITimeOut(remaining - kDefenseCountdown, duration));
}

void MissionStoryModeController::ResetBoxTimer() {
    if (m_MapController) m_MapController->ResetSpawnBoxTimer();
}

// Adds up the rounds before the given one, without that round itself. An index past the end gives
// the whole mission's length.
int MissionStoryModeController::SecondsBefore(int round) const {
    int seconds = 0;
    for (int i = 0; i < std::min(round, RoundCount()); ++i) seconds += WholeSeconds(RoundLength(*m_ListRoundEnemy[i]));
    return seconds;
}

void MissionStoryModeController::SetRoundStatScale(int round) {
    GameDataManager::getInstance().SetRoundStatScale(round);
}

Routine MissionStoryModeController::ITimeOut(float timeWait, int duration) {
    if (timeWait > 0) co_await Seconds(timeWait);
    // The scene is looked up after the wait, so one that has gone by then is simply skipped.
    if (InGameBase* scene = GetInGameBase()) scene->RunTimeOut(duration);
}

void MissionStoryModeController::StopMission() {
    if (InGameBase* scene = GetInGameBase()) {
        if (const Ref<RunMinuteReport> report = scene->GetNode().Get<RunMinuteReport>()) report->CancelTrackMinute();
    }
    for (const Ref<EnemyRoundController>& round : m_ListRoundEnemy) {
        if (round) round->StopRound();
    }
    // Also cancels a defense countdown that is still waiting in ITimeOut.
    StopAllRoutines();
}

// Looks the scene up once and keeps it. The result is null while there is no manager or no current
// scene, so callers test it.
InGameBase* MissionStoryModeController::GetInGameBase() {
    if (!m_InGameMode && InGameManager::HasInstance()) {
        if (InGameBase* scene = InGameManager::getInstance().GetCurrentGameBase()) m_InGameMode = *scene;
    }
    return m_InGameMode ? m_InGameMode.Get() : nullptr;
}

InGameManager& MissionStoryModeController::GetInGameManager() {
    if (!m_InGameManager) m_InGameManager = &InGameManager::getInstance();
    return *m_InGameManager;
}

// Last means furthest along x, not last in the list; when two share the same x, the later one in
// the list wins.
EnemyRoundController* MissionStoryModeController::FindLastRound() const {
    EnemyRoundController* last = nullptr;
    for (const Ref<EnemyRoundController>& round : m_ListRoundEnemy) {
        if (round && (!last || round->GetNode().Position().x >= last->GetNode().Position().x)) last = round.Get();
    }
    return last;
}

// Returns null once currentRound has passed the end, so BeginRound then does nothing.
EnemyRoundController* MissionStoryModeController::CurrentRound() const {
    if (currentRound < 0 || currentRound >= RoundCount()) return nullptr;
    const Ref<EnemyRoundController>& round = m_ListRoundEnemy[currentRound];
    return round ? round.Get() : nullptr;
}

// The reverse of GenerateEnemies: the list and the model's zones are both rebuilt from the rounds
// found in the container, in the order the search returns them. Without a container both end up
// empty.
void MissionStoryModeController::UpdateDataZones() {
    if (!m_RoomModel) m_RoomModel = MakeShared<RoomModel>();
    m_RoomModel->m_ListZoneData.clear();
    m_ListRoundEnemy.clear();
    if (!m_ZoneParent) return;
    for (const Ref<EnemyRoundController>& round :
         m_ZoneParent->GetAllInChildren<EnemyRoundController>(Inactive::Include)) {
        round->UpdateData();
        m_ListRoundEnemy.push_back(round);
        m_RoomModel->m_ListZoneData.push_back(round->m_ZoneData->Clone());
    }
}

std::string MissionStoryModeController::UpdateData(const Action<>& onSuccess) {
    UpdateDataZones();
    // Returns before m_EnemyData is rewritten, so an empty scene does not replace the stored text,
    // although the model's zone list has already been cleared.
    if (m_ListRoundEnemy.empty()) return "WARNING ! List Zone Empty !";
    UpdateRoundName();
    // This is the text that ExtractMapData later parses back into zones.
    m_RoomModel->m_EnemyData = m_RoomModel->ConvertToJSON(false).Dump();
    if (onSuccess) onSuccess();
    return "Update Data Successfully !";
}

void MissionStoryModeController::ShowInfo() {
    for (const Ref<EnemyRoundController>& round : m_ListRoundEnemy) {
        if (round) round->ShowInfo();
    }
}

void MissionStoryModeController::HideInfo() {
    for (const Ref<EnemyRoundController>& round : m_ListRoundEnemy) {
        if (round) round->HideInfo();
    }
}

// Removes only the rounds in the scene; the container and m_RoomModel remain, so GenerateEnemies
// can build them again.
void MissionStoryModeController::RemoveDisplay() {
    if (m_ZoneParent) {
        for (const Ref<EnemyRoundController>& round :
             m_ZoneParent->GetAllInChildren<EnemyRoundController>(Inactive::Include))
            round->GetNode().Destroy();
    }
    m_ListRoundEnemy.clear();
}
