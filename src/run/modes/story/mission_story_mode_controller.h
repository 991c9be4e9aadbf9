#pragma once

#include <string>
#include <vector>

#include "data/enums/map_part_type.h"
#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/core/shared.h"
#include "engine/scene/component.h"

class EnemyRoundController;
class InGameBase;
class InGameManager;
class MapControllerGenerate;
struct EnemyZoneModel;
struct RoomModel;

// The round controller that every mission template carries. It holds the mission's level record, builds the map and
// one round object for each zone of it, and plays the rounds one after another: it starts a round, hears its end,
// scales the next round's enemies and, after the last, asks the run scene to complete the room. The endless and boss
// raid controllers derive from it.
class MissionStoryModeController : public Component {
public:
    // Reads the record's JSON and builds the map and the rounds. False when the JSON cannot be read: the record is then
    // as it was before, and nothing is built.
    virtual bool ExtractMapData();
    virtual void GenerateZones();
    virtual void GenerateMap();
    void GenerateEnemies();
    // The level's lesson and tip zones, markers and hidden chests, under the place container.
    void GeneratePlaces();

    // Readies the built map and rounds, once the run scene has its hero.
    virtual void InitRoom();
    // Only sets the round counter.
    virtual void PreStartLevel(int roundStart);
    // A new run from that round.
    virtual void StartLevel(int roundStart);
    // A saved run resumed at that round, `time` seconds into the run.
    virtual void ContinueLevel(int time, int roundStart);
    virtual void StopMission();
    // Each round object calls this when its round is over.
    virtual void OnRoundFinish();
    virtual void OnRoomClear() { IS_CLEAR = true; }
    bool CheckRoomClear() const { return IS_CLEAR; }

    // The twelve enemy scales of the run for that round; nothing for a negative one.
    void SetRoundStatScale(int round);
    // After `timeWait` seconds of game time, the run scene counts down its last `duration` seconds.
    Routine ITimeOut(float timeWait, int duration);
    InGameBase* GetInGameBase();
    InGameManager& GetInGameManager();
    // The round farthest to the right; the later of two at one place. None without rounds.
    EnemyRoundController* FindLastRound() const;
    int RoundCount() const { return static_cast<int>(m_ListRoundEnemy.size()); }
    // Whether the round counter has reached the last round.
    bool IsAtLastRound() const { return currentRound >= RoundCount() - 1; }
    // The round in play, or none past the end.
    EnemyRoundController* CurrentRound() const;

    // Level design: the record's JSON rebuilt from rounds placed by hand.
    std::string UpdateData(const Action<>& onSuccess = {});
    void UpdateDataZones();
    void UpdateRoundName();
    void ShowInfo();
    void HideInfo();
    void RemoveDisplay();
    bool SaveDataToLocal() { return true; }
    void FixRunningEnemyPosition() {}

    // A round's length is the start of its boss wave; these are rounded to whole seconds, halves to even.
    static float RoundLength(const EnemyRoundController& round);
    static int WholeSeconds(float seconds);

    Shared<RoomModel> m_RoomModel;
    std::vector<Ref<EnemyRoundController>> m_ListRoundEnemy;
    Ref<Node> m_MapParent;
    Ref<Node> m_ZoneParent;
    Ref<Node> m_PlaceParent;
    Ref<MapControllerGenerate> m_MapController;
    bool IS_CLEAR = false;
    int currentRound = 0;  // from 0

protected:
    // The design's map under the map container, in place of any map there; none for None.
    void BuildMapDesign(MapPartType design);
    // Empties the round container, making it when missing.
    void ClearRounds();
    // One round of the zone under the round container, fighting under `mission`; none without its template.
    EnemyRoundController* BuildRound(EnemyZoneModel& zone, const RoomModel& mission, Vec2 position);
    // The record's loot-box spacing, the fence down, both spawn timers restarted, and boxes on when the run has any.
    static void ReadyMap(MapControllerGenerate& map, const RoomModel& record);

private:
    void BeginRound();
    void StartDefenseCountdown(float remaining);
    void ResetBoxTimer();
    int SecondsBefore(int round) const;

    Ref<InGameBase> m_InGameMode;
    InGameManager* m_InGameManager = nullptr;
};
