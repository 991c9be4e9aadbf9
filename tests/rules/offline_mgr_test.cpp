/*
 * Checks how a local account is created and how a purchase schedules its later rewards. InitData
 * builds the player, the game data and the first hero together, and calling it again replaces all
 * of them, so the tests compare the returned object with what DBHelper then holds. The purchase
 * test starts from such an account, adds its own reward rows and reads the task queue directly
 * with SQL.
 */
#include "rules/setup/offline_mgr.h"

#include "data/catalogue/heroes/db_player_hero.h"
#include "data/catalogue/heroes/heroes.h"
#include "data/config/game_player_prefs.h"
#include "data/offers/purchase_reward.h"
#include "data/save/account.h"
#include "data/save/db_player.h"
#include "data/save/db_user_property.h"
#include "data/save/user_data.h"
#include "data/save/user_properties.h"
#include "rules/setup/purchase_reward_utils.h"
#include "support/analytics_spy.h"
#include "support/data_test.h"

namespace {

class OfflineMgrTest : public DataTest {};

TEST_F(OfflineMgrTest, ANewPlayerStartsWithTheDefaults) {
    // The spy has to exist before InitData runs, as the events under test are sent while the
    // account is being created.
    AnalyticsSpy analytics;
    const auto gameData = OfflineMgr::InitData();
    ASSERT_TRUE(gameData);
    EXPECT_EQ(std::tuple(gameData->level, gameData->gold, gameData->ruby, gameData->exp, gameData->revive),
              std::tuple(1, 500, 150, 0, 0));
    EXPECT_EQ(std::tuple(gameData->stamina->type, gameData->stamina->value), std::tuple(1, 30));
    EXPECT_EQ(std::tuple(gameData->data->rune, gameData->data->login_day_count), std::tuple(1, 1));
    const auto heroes = DBHelper::GetListPlayerHeros();
    ASSERT_EQ(heroes.size(), 1u);
    EXPECT_EQ(std::tuple(heroes[0]->hero_name_code, heroes[0]->level, heroes[0]->evolve), std::tuple("Knight", 1, 1));
    EXPECT_EQ(DBHelper::GetPlayer()->username, "Guest");
    // World 1 counts as the best world from the start, before anything is cleared. User properties
    // are kept as text, hence the quoted values.
    EXPECT_EQ(std::tuple(UserData::GetBestWorld(), DBHelper::GetUserProperty(UserData::BEST_WORLD_TIME),
                         DBHelper::GetUserProperty(UserData::BEST_TIME)),
              std::tuple(1, "0_0", "0"));
    EXPECT_EQ(analytics.Property("gold"), "500");
    const auto& events = analytics.Events("asset_change");
    ASSERT_FALSE(events.empty());
    // The event describing the new account is the last asset change sent, so it is taken from the
    // back of the list.
    EXPECT_EQ(events.back().GetOr("asset_type"), "init_account");
    EXPECT_EQ(events.back().GetOr("rune"), "1");

    SaveAndRestart();
    EXPECT_EQ(DBHelper::GetGameData()->uid, gameData->uid);
}

TEST_F(OfflineMgrTest, ANewPlayerReplacesTheOldOne) {
    const auto first = OfflineMgr::InitData();
    // Changes the live data so that a balance left over from the first player would show up below.
    DBHelper::GetGameData()->gold = 9999;
    const auto second = OfflineMgr::InitData();
    EXPECT_NE(first->playerUid, second->playerUid);
    EXPECT_EQ(DBHelper::GetPlayerId(), second->playerUid);
    EXPECT_EQ(DBHelper::GetGameData()->gold, 500);
    // One hero, not two: the first player's hero is gone as well.
    EXPECT_EQ(DBHelper::GetListPlayerHeros().size(), 1u);

    const auto given = OfflineMgr::InitData("player-7");
    // A given id is used instead of a generated one, and the game data, the player and the hero
    // all have to carry it.
    EXPECT_EQ(std::tuple(given->playerUid, DBHelper::GetPlayer()->uid), std::tuple("player-7", "player-7"));
    EXPECT_EQ(DBHelper::GetListPlayerHeros()[0]->playerUid, "player-7");
}

// A purchase grants nothing on the device: its follow-up rewards are queued for the backend, `delay` seconds apart.
TEST_F(OfflineMgrTest, APurchaseQueuesItsFollowUpRewards) {
    OfflineMgr::InitData();
    // The rows differ in type, which decides how reward_list is used. The default row stands in
    // for any pack without a row of its own.
    AddRows<DbPurchaseReward>(R"([
        {"id": 1, "iap_id": "pack_1", "type": 2, "delay": 60, "reward_list": "Gold:100,Ruby:5,Gold:7"},
        {"id": 2, "iap_id": "default", "type": 0, "delay": 30, "reward_list": "Ruby:1,Ruby:2"}])");
    // Shows each queued task as delay, gold and ruby on one line, in the order of queueing. A
    // currency missing from the JSON is shown as 0.
    const auto queued = [&] {
        return Sql(
            "select json_extract(data, '$.delay') || ' ' || coalesce(json_extract(data, '$.rewards.gold'), 0) "
            "|| ' ' || coalesce(json_extract(data, '$.rewards.ruby'), 0) from DBUpdateTask "
            "where name_code = 'task_update_purchase_reward' order by id");
    };
    PurchaseRewardUtils::UpdatePurchase("pack_1");
    // Type 2 queues every entry of the list, the first at once and each later one 60 further on:
    // 0, 60, 120.
    EXPECT_EQ(queued(), "0 100 0\n60 0 5\n120 7 0");
    PurchaseRewardUtils::UpdatePurchase("pack_unknown");
    // The unknown pack falls back to the default row. With type 0 only the first entry is queued,
    // and it waits the row's whole delay of 30.
    EXPECT_EQ(queued(), "0 100 0\n60 0 5\n120 7 0\n30 0 1");
    EXPECT_EQ(std::tuple(DBHelper::GetGameData()->gold, DBHelper::GetGameData()->ruby), std::tuple(500, 150));
}

}  // namespace
