#pragma once

#include <vector>

#include <gtest/gtest.h>

#include "data/catalogue/worlds/room_model.h"
#include "data/levels/enemy_zone_model.h"
#include "engine/reflect/json_value.h"
#include "run/modes/story/mission_story_mode_controller.h"

// One round of a made-up story mission: its length in seconds, and whether its boss wave is skipped.
struct StoryRound {
    float length;
    bool skipBoss = false;
};

// A story mission without a generated map, its record written as the build writes it, its rooms set up.
inline MissionStoryModeController& MakeStoryMission(const std::vector<StoryRound>& rounds) {
    RoomModel record;
    for (const StoryRound& round : rounds) {
        auto zone = MakeShared<EnemyZoneModel>();
        zone->m_BossWaveData = MakeShared<EnemyWaveModel>();
        zone->m_BossWaveData->m_StartTime = round.length;
        zone->IS_SKIP_BOSS_WAVE = round.skipBoss;
        record.m_ListZoneData.push_back(zone);
    }
    record.m_EnemyData = record.ConvertToJSON(false).Dump();
    record.m_ListZoneData.clear();
    MissionStoryModeController& mission = Node::Create("Mission").Add<MissionStoryModeController>();
    mission.m_RoomModel = ShareCopy(record);
    EXPECT_TRUE(mission.ExtractMapData());
    mission.InitRoom();
    return mission;
}
