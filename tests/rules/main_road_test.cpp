/*
 * Takes a fresh account from creation through the first story mission and a restart, checking
 * balances after each step. The rules change in place the one game data object that InitData
 * returned, so the steps must run in this order and later sums build on the earlier ones. After
 * the restart the values are read back through DBHelper, which shows that they were saved.
 */
#include "data/catalogue/heroes/heroes.h"
#include "data/catalogue/worlds/db_world_config.h"
#include "data/catalogue/worlds/room_model.h"
#include "data/catalogue/worlds/worlds.h"
#include "data/enums/time_mode.h"
#include "data/rewards/base_reward_data.h"
#include "data/rewards/item_reward_data_config.h"
#include "data/save/db_user_property.h"
#include "data/save/game_data.h"
#include "data/save/user_data.h"
#include "rules/run_flow/run_flow.h"
#include "rules/runs/run_results.h"
#include "rules/setup/offline_mgr.h"
#include "support/data_test.h"

namespace {

using MainRoadTest = ShippedDataTest;

// A new player on the shipped tables plays the first story mission and comes back with its reward.
TEST_F(MainRoadTest, ANewPlayerClearsTheFirstWorld) {
    const auto gameData = OfflineMgr::InitData();
    ASSERT_EQ(DBHelper::GetListPlayerHeros().at(0)->hero_name_code, "Knight");
    ASSERT_EQ(OfflineLogic::StartMission(5).success, 1);
    // A new account starts with 30 stamina, and the mission cost 5.
    EXPECT_EQ(gameData->stamina->value, 25);

    const auto world = DBHelper::GetWorldByIndex(1);
    ASSERT_TRUE(world);
    const auto bundle = ItemRewardDataConfig::ConvertListRewardConfigToOfferData(world->rewards);
    const auto answer =
        OfflineLogic::FinishWorld(true, {.m_WorldID = 1, .m_TimeMode = TimeMode::Minutes8}, 200, bundle);
    ASSERT_EQ(answer.success, 1);
    EXPECT_TRUE(answer.data->is_next_level);
    EXPECT_EQ(gameData->level, 2);
    // Clearing the world also raises the player to level 2, so the level's own gold comes on top
    // of the starting 500 and the bundle.
    EXPECT_EQ(gameData->gold, 500 + bundle->gold + answer.data->level_up_rewards->gold);
    EXPECT_EQ(gameData->data->hero_material, bundle->hero_material);
    int materials = 0;
    // Summed over every name, so the check does not depend on how the count is split between
    // slots.
    for (const auto& [name, count] : gameData->data->material) materials += count;
    EXPECT_EQ(materials, 12);
    EXPECT_EQ(UserData::GetBestWorld(), 2);
    // A win records the full length of the time mode, 8 x 60 = 480, not the 200 passed in.
    EXPECT_EQ(UserData::GetWorldLevelComplete(1), 480);

    SaveAndRestart();
    EXPECT_EQ(DBHelper::GetGameData()->level, 2);
    EXPECT_EQ(UserData::GetBestWorld(), 2);
}

}  // namespace
