#pragma once

#include <vector>

#include "data/enums/map_part_type.h"
#include "engine/scene/prefab.h"
#include "engine/tween/tween.h"
#include "run/modes/endless/endless_map_pool.h"
#include "run/modes/story/mission_story_mode_controller.h"

class UiGroup;
struct EnemyZoneModel;

// The round controller of an endless run. Instead of the zones of one level, every round is one zone of a map drawn
// from two pools (story, gold rush and daily challenge maps in one, endless maps in the other): the controller builds
// that map and a single round object, and when the round's boss wave is over it waits 3 s and fades to black, and in
// the dark the run scene clears the field and the next map is drawn. There is no last round: the run ends only
// through the scene.
//
// A map that fails to load is left out of the run's later draws, and the draw is made again without it.
class MissionEndlessController : public MissionStoryModeController {
public:
    static constexpr float kWaitAfterRound = 3;
    // Rounds below this play the first zone of their map.
    static constexpr int kFirstZoneRounds = 6;

    // Rebuilds both pools.
    void LoadMapCache();
    // Draws and builds the map and zone of the round that is about to start; false when no map of either pool loads.
    bool PickRandom();
    // Builds the map and zone that the run state names, for a resumed run.
    bool PickSpecific();
    void GenerateMap() override;
    void GenerateRound();

    void InitRoom() override;
    void StartLevel(int roundStart) override;
    void ContinueLevel(int time, int roundStart) override;
    void StopMission() override;
    void OnRoundFinish() override;

    // Where a saved round resumes, `time` seconds after it began: there, unless its boss wave had started, then 5 s
    // before the boss wave's whole second.
    static float ResumeTime(float bossStart, int time);

    Routine WaitToCallFunc(float time, bool isRealtime, Action<> action);
    void TransitionToNewRound();
    // Ends the round in play at once; the wait and the transition follow as after a boss wave.
    void SkipToNextRound();

    MapPartType m_ChosenMapPartType = MapPartType::None;
    std::vector<EndlessMapInfo> m_MapPool;
    std::vector<EndlessMapInfo> m_MapPoolEndless;
    std::vector<EndlessMapInfo> m_FailedMaps;  // of this run, left out of every later draw
    Shared<RoomModel> m_CurrentMapModel;
    Prefab<MissionStoryModeController> m_CurrentMap;
    MissionType m_MapModeType = MissionType::Endless;
    Ref<EnemyRoundController> m_CurrentRound;
    Shared<EnemyZoneModel> m_CurrentRoundData;
    int chosenRoundNum = 0;
    Ref<UiGroup> m_TransitionCanvas;
    float m_RoundTime = 0;

private:
    bool Build(const EndlessMapInfo& entry, int zone);
    void ApplyTraps(MapControllerGenerate& map) const;
    void ActivateCurrentRound(float timeIntoZone);
};
