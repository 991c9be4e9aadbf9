#include "data/catalogue/worlds/db_world_config.h"
#include "data/catalogue/worlds/room_model.h"
#include "data/catalogue/worlds/worlds.h"
#include "data/levels/level_files.h"
#include "support/data_test.h"

namespace {

using ShippedRoundScalesTest = ShippedDataTest;

// A list shorter than the mission leaves its last rounds at 1, which is rarely meant.
TEST_F(ShippedRoundScalesTest, AStoryWorldScalesEachRoundOfItsMissionOrNone) {
    int missions = 0;
    for (const std::string& name : LevelFiles::AllLevelNames()) {
        if (!name.starts_with("LevelDesign/Level/StoryMode/")) continue;
        ++missions;
        const Shared<RoomModel> mission = LevelFiles::LoadLevelRecord(name);
        const Shared<DBWorldConfig> world = DBHelper::GetWorldByIndex(mission->m_WorldID);
        ASSERT_TRUE(world && world->data) << name;
        const WorldData& data = *world->data;
        for (const std::vector<float>* list :
             {&data.hp_round_mob, &data.hp_round_miniboss, &data.hp_round_boss, &data.dmg_round_mob,
              &data.dmg_round_miniboss, &data.dmg_round_boss, &data.move_speed_round_mob,
              &data.move_speed_round_miniboss, &data.move_speed_round_boss, &data.bullet_speed_round_mob,
              &data.bullet_speed_round_miniboss, &data.bullet_speed_round_boss}) {
            if (!list->empty()) EXPECT_EQ(list->size(), mission->m_ListZoneData.size()) << name;
        }
    }
    EXPECT_GE(missions, 3);
}

}  // namespace
