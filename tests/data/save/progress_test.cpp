/*
 * Tests the player's long-lived progress: streaks, spending, granted items, season data, inventory
 * and the story worlds. Changes go through DBHelper, UserData or the record that Progress()
 * returns, and the tests then look at the record, its JSON form, the messages sent or the
 * analytics reported. Several tests restart to show that a value was stored and not merely held in
 * memory. World functions need rows in the world table, so those tests add them first.
 */
#include "data/save/progress.h"
#include "data/catalogue/equipment/db_player_equipment_item.h"
#include "data/catalogue/worlds/db_world_config.h"
#include "data/enums/game_mode.h"
#include "data/enums/item_rarity.h"
#include "data/rewards/base_reward_data.h"
#include "data/save/chest_select_item_type.h"
#include "data/save/currency.h"
#include "data/save/db_user_property_records.h"
#include "data/save/my_user_segment.h"
#include "data/save/save_reward.h"
#include "data/save/season_progress.h"
#include "data/save/user_data.h"
#include "data/season_event/db_season_event_config.h"
#include "engine/reflect/json.h"
#include "engine/scene/message_bus.h"
#include "foundation/events/game_event.h"
#include "support/analytics_spy.h"
#include "support/data_test.h"

namespace {

using DBHelper::Progress;

class ProgressTest : public DataTest {
protected:
    // Indexes start at 1, and the doubled braces in the format string stand for single ones in the
    // JSON.
    void AddStoryWorlds(int count) {
        for (int index = 1; index <= count; ++index)
            AddRows<DBWorldConfig>(fmt::format(R"({{"index":{},"type":"story"}})", index));
    }

    // Created with the fixture, so a player exists before any test body calls Progress().
    Shared<DBGameData> m_Game = CreatePlayer();
};

TEST_F(ProgressTest, NewRecordHasItsStoredForm) {
    const Json json = ToJsonValue(DBUserProperty());
    std::vector<std::string> nulls;
    for (const auto& [key, value] : json.Members()) {
        if (value.IsNull()) nulls.push_back(key);
    }
    // Names every member that starts as null, in stored order. A new member that starts as null
    // has to be added here, which makes a change of the stored form a deliberate one.
    EXPECT_THAT(nulls, testing::ElementsAre("login_provider", "world_start", "user_property", "custom", "bp_purchase",
                                            "bp_purchase2", "bp_daily_frame", "bp_daily_tasks", "daily_gift"));
    // Stands for "no purchase yet": wins are counted only from 0 upwards.
    EXPECT_EQ(json["count_win_after_purchase"].AsInt(), -1);
    EXPECT_EQ(json["monthly_card_data"]["m_SuperMonthlyCard"]["m_CardType"].AsInt(), 1);
}

TEST_F(ProgressTest, NestedStateSurvivesARestart) {
    const DateTime start(2025, 3, 1, 6, 0, 0);
    Progress().SetClaimedReferralReward(5, true);
    Progress().SetUserSegment(MyUserSegment::IAP_Whale);
    Progress().GetGamePlayCount(GameMode::StoryMode, 3)->m_WinCount = 2;
    Progress().mini_event_time["long"] = {start, TimeSpan::FromHours(51)};
    Progress().mini_event_time["short"] = {start, TimeSpan::FromMinutes(90)};
    // Saved as missing on purpose, since the getters at the end must supply a usable object after
    // the restart.
    Progress().endless_data = nullptr;
    Progress().daily_challenge_data = nullptr;
    DBHelper::SaveProgress();
    SaveAndRestart();

    const Json json = ToJsonValue(Progress());
    // The flag is stored as the number 1 under a text key, not as true.
    EXPECT_EQ(json["referral_claimed"].Dump(), R"({"5":1})");
    // The pair is stored under the names Item1 and Item2, and 51 hours are written as 2 days and 3
    // hours.
    EXPECT_EQ(json["mini_event_time"]["long"].Dump(), R"({"Item1":"2025-03-01T06:00:00","Item2":"2.03:00:00"})");
    EXPECT_EQ(Progress().mini_event_time["long"].Duration(), TimeSpan::FromHours(51));
    EXPECT_EQ(Progress().mini_event_time["short"].Duration(), TimeSpan::FromMinutes(90));
    // The key joins the name of the mode and the chapter number.
    EXPECT_EQ(Progress().game_play_count.at("StoryMode-3")->m_WinCount, 2);
    EXPECT_EQ(Progress().GetUserSegement(), MyUserSegment::IAP_Whale);
    EXPECT_FALSE(Progress().GetEndlessData()->isInit);
    EXPECT_TRUE(Progress().GetDailyChallengeData()->Validate());
}

TEST_F(ProgressTest, AResultEndsTheOppositeStreak) {
    DBUserProperty& progress = Progress();
    // Starts this counter, so the win below makes it 1. The 10 USD counter is left at -1 and must
    // not move.
    progress.count_win_after_purchase = 0;
    progress.AddLoseCount(2);
    progress.AddLoseCount(3);
    progress.AddWinCount(2);

    EXPECT_EQ(std::tuple(progress.count_seri_win, progress.count_seri_lose), std::tuple(1, 0));
    // The win clears the losses of its own chapter only; the one in chapter 3 remains.
    EXPECT_EQ(std::tuple(progress.GetLoseCountByChap(2), progress.GetLoseCountByChap(3)), std::tuple(0, 1));
    EXPECT_EQ(std::tuple(progress.count_win_after_purchase, progress.count_win_after_purchase_10_usd),
              std::tuple(1, -1));
}

TEST_F(ProgressTest, ALostReplayKeepsAChallengeMissionWon) {
    AnalyticsSpy analytics;
    const auto mission = ShareCopy(ChallengeMissionModel{.m_ChapNumber = 2, .m_MissionNumber = 1});
    Progress().UpdateChallengeMissions(ShareCopy(PlayerChallengeMission{mission, 1}));
    // The same mission again, this time lost. The stored result may only improve, so it must stay
    // at 1.
    Progress().UpdateChallengeMissions(ShareCopy(PlayerChallengeMission{mission, 0}));

    EXPECT_EQ(Progress().GetChallengeMission(2, 1)->m_IsComplete, 1);
    EXPECT_EQ(analytics.Property("best_chapter_challenge"), "1");
}

TEST_F(ProgressTest, SpendingIsCountedAndReported) {
    AnalyticsSpy analytics;
    m_Game->gold = 1000;
    // A starting value other than 0 shows that spending is added to the counter. The total is
    // balance plus spent, 900 + 150, and so is the same 1050 as before the purchase.
    Progress().gold_spent = 50;
    DBHelper::DecreaseGold(*m_Game, 100, "talent", {{"talent", "atk"}});

    EXPECT_EQ(std::tuple(m_Game->gold, Progress().gold_spent, m_Game->total_gold), std::tuple(900, 150, 1050));
    // Extra parameters from the caller come first, and amounts are sent as text.
    EXPECT_EQ(
        ToJson(analytics.Events("asset_change")),
        R"([{"talent":"atk","asset_type":"gold","location":"talent","change_type":"decrease","change_value":"100",)"
        R"("change_after":"900","change_before":"1000"}])");
    EXPECT_EQ(analytics.Property("gold_spent"), "150");

    m_Game->ruby = 8;
    DBHelper::DecreaseRuby(*m_Game, 5, "shop");
    EXPECT_EQ(std::tuple(m_Game->ruby, Progress().ruby_spent), std::tuple(3, 5));
    // The offer triggers keep their own sums, so gold shows 100 here and not 150.
    EXPECT_EQ(ToJson(Progress().limited_offer_data->trigger_limited_offer), R"({"SpendGold":"100","SpendRuby":"5"})");
}

TEST_F(ProgressTest, HugeAmountsReachTheBalanceWholeAndCountersStopAtTheirTop) {
    m_Game->gold = m_Game->ruby = 0;
    DBHelper::IncreaseGold(*m_Game, 7'000'000'000, "test");
    DBHelper::IncreaseRuby(*m_Game, 3'000'000'000, "test");
    DBHelper::DecreaseGold(*m_Game, 2'000'000'000, "test");
    DBHelper::DecreaseGold(*m_Game, 2'000'000'000, "test");

    // Balances hold more than 32 bits: 7 minus 4 thousand million is exact. The spent counter is
    // an int and would overflow at the second payment, so it stops at INT_MAX.
    EXPECT_EQ(m_Game->gold, 3'000'000'000);
    EXPECT_EQ(m_Game->ruby, 3'000'000'000);
    EXPECT_EQ(Progress().gold_spent, INT_MAX);
    EXPECT_EQ(Progress().limited_offer_data->trigger_limited_offer["EarnRuby"], "2147483647");
}

TEST_F(ProgressTest, GrantedItemsAreStoredAndAnnouncedOnce) {
    Node& listener = Node::Create("Listener");
    std::vector<std::string> heard;
    // Both events are listened for, which proves that a reward without heroes does not announce
    // any.
    for (const char* name : {GameEvent::EVENT_GET_NEW_EQUIPMENTS, GameEvent::EVENT_GET_NEW_HEROES})
        MessageBus::AddReceiver(&listener, name, [&heard, name] { heard.push_back(name); });
    const auto reward = MakeShared<BaseRewardData>();
    // Each item needs its own uid, as two rows are expected in the store.
    for (const char* uid : {"a", "b"}) reward->equipments.emplace_back(MakeShared<DBPlayerEquipmentItem>())->uid = uid;

    // A missing reward is accepted and must not send a message.
    DBHelper::SaveBaseReward(nullptr);
    DBHelper::SaveBaseReward(reward);

    EXPECT_THAT(heard, testing::ElementsAre(GameEvent::EVENT_GET_NEW_EQUIPMENTS));
    // No save is requested before this restart, so granting must have written the items itself.
    Restart();
    EXPECT_EQ(DBHelper::GetList<DBPlayerEquipmentItem>().size(), 2u);
}

TEST_F(ProgressTest, SeasonProgressEndsWithItsEventButNotWithAMissingConfiguration) {
    const auto configure = [this](std::string_view code) {
        // Empties the table first, so that exactly one event is configured at a time.
        DBHelper::ReplaceItems<DBSeasonEventConfig>({});
        AddRows<DBSeasonEventConfig>(fmt::format(R"({{"event_code":"{}","data":{{}}}})", code));
    };
    Progress().season_event_data->event_code = "summer";
    Progress().season_event_data->season_event_token = 40;
    // Without a configuration the tokens read as 0, but the saved 40 must stay. They are back as
    // soon as the same event is configured again.
    EXPECT_EQ(DBHelper::GetUserEventToken(), 0);

    configure("summer");
    EXPECT_EQ(DBHelper::GetUserEventToken(), 40);

    configure("winter");
    // Another event code really ends the old progress: the tokens are gone and the last login day
    // is back at -1.
    EXPECT_EQ(DBHelper::GetUserEventToken(), 0);
    EXPECT_EQ(DBHelper::GetSeasonEventData(), Progress().season_event_data);
    EXPECT_EQ(Progress().season_event_data->last_day_login, -1);
}

TEST_F(ProgressTest, InventoryListsWhatIsHeld) {
    m_Game->revive = 3;
    // A key held 0 times is not listed.
    Progress().keys = {{"gold", 0}, {"silver", 1}};
    Progress().material["boots"] = 9;
    Progress().SetChestSelectByRarity(ChestSelectItemType::Equipment, ItemRarity::Epic_1, 2);
    // Taking two from nothing stops at 0 instead of going negative, so no alchemy stone chest
    // appears in the list.
    Progress().SetChestSelectByRarity(ChestSelectItemType::AlchemyStone, ItemRarity::Epic, -2);

    std::string listed;
    for (const auto& item : m_Game->GetListInventoryItems())
        listed += fmt::format("{}:{}:{}:{} ", EnumName(item.type), item.e_name_code, item.rarity, item.count);
    EXPECT_EQ(listed, "key:silver:0:1 revive::0:3 equipment::4:2 material:boots:0:9 ");
    EXPECT_EQ(Progress().GetChestSelectByRarity(ChestSelectItemType::AlchemyStone, ItemRarity::Epic), 0);
}

TEST_F(ProgressTest, TextsThatAreNoNumbersReadAsZeroOrTheDefault) {
    UserData::SetDataString("best_world", "abc");
    // Text that is present but not a number gives 0; the default is only for a missing value. The
    // best world is then lifted to 1, its lowest value.
    EXPECT_EQ(UserData::GetDataInt("best_world", 5), 0);
    EXPECT_EQ(UserData::GetBestWorld(), 1);
    EXPECT_EQ(UserData::GetDataInt("missing", 5), 5);
}

TEST_F(ProgressTest, OnlyCompletingTheBestWorldOpensTheNext) {
    AddStoryWorlds(4);
    UserData::SetBestWorld(3);
    // None of these calls may open a world: world 2 is already behind the best one, world 3 is not
    // completed, and world 1000 has no row. The shorter run of 60 must not replace the 90 either.
    UserData::SetWorldLevelComplete(2, 500, true);
    UserData::SetWorldLevelComplete(3, 90, false);
    UserData::SetWorldLevelComplete(3, 60, false);
    UserData::SetWorldLevelComplete(1000, 60, true);
    EXPECT_EQ(
        std::tuple(UserData::GetBestWorld(), UserData::GetBestTimeCurrentWorld(), UserData::GetWorldLevelComplete(2)),
        std::tuple(3, 90, 500));

    AnalyticsSpy analytics;
    UserData::SetWorldLevelComplete(3, 120, true);
    // Opening world 4 also selects it and starts its best time again from 0.
    EXPECT_EQ(std::tuple(UserData::GetBestWorld(), UserData::GetBestTimeCurrentWorld(), UserData::GetCurWorldID()),
              std::tuple(4, 0, 4));
    EXPECT_EQ(analytics.Property("best_chapter_pve"), "4_00");

    // Progress is compared by world first and by room second, so room 50 of world 2 does not beat
    // room 1 of world 3, and room 0 does not lower it.
    for (const auto [world, level] : {std::pair(2, 9), {3, 1}, {2, 50}, {3, 0}}) UserData::UpdateNextRoom(world, level);
    EXPECT_EQ(UserData::GetDataString(UserData::BEST_WORLD_TIME), "3_1");
}

TEST_F(ProgressTest, SelectedWorldIsCorrectedToAPlayableOne) {
    AddStoryWorlds(6);
    SetConfig("max_world", "6");
    const struct {
        int stored, best, expected;
    } cases[] = {{3, 5, 3}, {6, 5, 5}, {0, 5, 1}, {1000, 7, 6}};
    // A stored world beyond the best falls back to the best, 0 becomes 1, and a best of 7 is still
    // limited by max_world, 6.
    for (const auto& [stored, best, expected] : cases) {
        UserData::SaveStoryID(stored);
        UserData::SetBestWorld(best);
        EXPECT_EQ(UserData::GetCurWorldID(), expected) << stored;
        // The corrected number is also written back, not only returned.
        EXPECT_EQ(UserData::GetDataInt(UserData::KEY_WORLD_STORY), expected) << stored;
    }
}

}  // namespace
