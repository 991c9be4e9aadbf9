#pragma once

#include <string_view>
#include <vector>

#include "data/enums/boss_name_code.h"
#include "data/enums/map_part_type.h"
#include "run/modes/story/mission_story_mode_controller.h"

class BossRaidWaveController;

// The round controller of the boss raid: one round for each boss, on one map design drawn from the template's list.
// It draws the bosses, hands each in turn to the boss wave, queues five instant perk offers after every boss but
// the last, and asks the scene to complete the room once the last has fallen. No enemy zones, loot boxes or traps.
class MissionBossRaidController : public MissionStoryModeController {
public:
    static constexpr int kDefaultBosses = 5;
    static constexpr int kInstantPerksPerBoss = 5;

    // Draws the map design and builds it; no level data is read.
    bool ExtractMapData() override;
    void GenerateZones() override;
    // The chosen design's map, or none for None.
    void GenerateMap() override;
    void GenerateMap(MapPartType chosenMapPart);
    void PickMap();
    // The map's fence down, its boxes and traps off, and the boss wave on the map's arena.
    void ConfigureMapBossWave();
    // `m_NumberOfBosses` bosses at random; one may come more than once, None never.
    void PickBoss();
    // The bosses of a saved run, names joined by commas; a list of another length is drawn afresh.
    void SetBoss(std::string_view bossList);
    // One marker for each boss on the progress bar.
    void SetBossSegment();
    // The bosses' names in fighting order, joined by commas.
    std::string BossListText() const;

    void InitRoom() override;
    void StartLevel(int roundStart) override;
    // `time` is not used: the saved round's boss starts from its warning.
    void ContinueLevel(int time, int roundStart) override;
    void StopMission() override;
    void OnRoundFinish() override;

    bool IS_TEST_MAP = false;  // the template's own boss list is fought as it is
    std::vector<MapPartType> m_ListMapPartType;
    MapPartType m_ChosenMapPartType = MapPartType::None;
    std::vector<BossNameCode> m_ListBoss;
    Ref<BossRaidWaveController> m_BossWaveController;
    int m_NumberOfBosses = kDefaultBosses;

private:
    void FightBoss(int round);
    void ShowProgress();
};
