#include "events/mini/mini_event_claims.h"

#include "data/mini_event/mini_event_data.h"
#include "data/mini_event/mini_events.h"
#include "data/save/progress.h"
#include "data/shop/shop_item.h"
#include "events/mini/mini_event_offers.h"
#include "events/mini/mini_event_utils.h"
#include "shop/purchase/shop_counters.h"
#include "support/data_test.h"

namespace {

using namespace MiniEventClaims;
using DBHelper::Progress;

class MiniEventClaimsTest : public DataTest {
protected:
    MiniEventClaimsTest() {
        GetClock().Set(DateTime(2026, 3, 2, 10, 0));
        CreatePlayer();
        SetConfig("mini_event_daily_quest_easy_count", "2");
        SetConfig("mini_event_daily_quest_hard_count", "1");
        AddRows<DBMiniEventConfig>(R"({"mini_event_name_code":"mini_event_monopoly","mini_event_duration":"1d"})");
        AddRows<DBMiniEventDailyQuest>(R"([
            {"mini_event_name_code":"mini_event_monopoly","questId":"login","difficult":"easy","variable":"Login",
             "value":1,"rewards":[{"item_type":"gold","amount":10}]},
            {"mini_event_name_code":"mini_event_monopoly","questId":"gold","difficult":"easy","variable":"GetGold",
             "value":50,"rewards":[{"item_type":"gold","amount":20}]},
            {"mini_event_name_code":"mini_event_monopoly","questId":"kill","difficult":"hard","variable":"KillEnemy",
             "value":5,"rewards":[{"item_type":"gold","amount":40}]},
            {"mini_event_name_code":"mini_event_monopoly","questId":"boss","difficult":"hard","variable":"KillBoss",
             "value":1,"rewards":[{"item_type":"gold","amount":40}]},
            {"mini_event_name_code":"mini_event_monopoly","questId":"all","difficult":"special","variable":"Login",
             "value":3,"rewards":[{"item_type":"ruby","amount":50}]}])");
        AddRows<DBMiniEventReward>(R"([
            {"index":1,"mini_event_name_code":"mini_event_monopoly","category":"Progress","goal":1,
             "rewards":[{"item_type":"gold","amount":100}]},
            {"index":2,"mini_event_name_code":"mini_event_monopoly","category":"progress","goal":3,
             "rewards":[{"item_type":"gold","amount":300}]}])");
        MiniEventUtils::SetActiveEvent(MiniEventType::Monopoly);
        DBHelper::CheckDailyLoginMiniEvent(MiniEventType::Monopoly);
    }

    static MiniEventData& Day() { return *DBHelper::GetMiniEventData("mini_event_monopoly"); }
    static int64_t Gold() { return DBHelper::GetGameData()->gold; }
    static std::string HardQuest() { return Day().list_showed_hard_quest.at(0); }
};

TEST_F(MiniEventClaimsTest, AQuestPaysOnceAtItsGoalAndTheSpecialOnceAllAreClaimed) {
    const int64_t gold = Gold();
    EXPECT_EQ(ClaimQuest(MiniEventType::Monopoly, "login").success, 1) << "a login quest is done when shown";
    EXPECT_NE(ClaimQuest(MiniEventType::Monopoly, "login").success, 1);
    EXPECT_NE(ClaimQuest(MiniEventType::Monopoly, "gold").success, 1) << "below its goal";
    Day().SetDailyQuest("gold", 50);
    Day().SetDailyQuest(HardQuest(), 5);
    EXPECT_EQ(ClaimQuest(MiniEventType::Monopoly, "gold").success, 1);
    EXPECT_NE(ClaimSpecial(MiniEventType::Monopoly, 2).success, 1) << "one shown quest is still open";
    EXPECT_EQ(ClaimQuest(MiniEventType::Monopoly, HardQuest()).success, 1);
    const int64_t ruby = DBHelper::GetGameData()->ruby;
    EXPECT_EQ(ClaimSpecial(MiniEventType::Monopoly, 3).success, 1);
    EXPECT_NE(ClaimSpecial(MiniEventType::Monopoly, 3).success, 1);
    EXPECT_EQ(Gold() - gold, 70);
    EXPECT_EQ(DBHelper::GetGameData()->ruby - ruby, 50);
    SaveAndRestart();
    EXPECT_TRUE(Day().IsDailyQuestClaimed("gold"));
    EXPECT_TRUE(Day().is_claimed_special_achievement);
}

TEST_F(MiniEventClaimsTest, ChestsOpenOnTheEventsPointsAndPayNothingAfterTheWindow) {
    Progress().mini_event_monopoly_data->current_cumulative_spins = 3;
    const int64_t gold = Gold();
    EXPECT_EQ(ClaimChest(MiniEventType::Monopoly, 1).success, 1);
    EXPECT_NE(ClaimChest(MiniEventType::Monopoly, 1).success, 1);
    EXPECT_EQ(Gold() - gold, 100);
    // The popup stays open over the window's end: the next tap pays nothing, over and over.
    GetClock().Set(WallClock::Now().AddDays(1).AddSeconds(1));
    for (int tap = 0; tap < 3; ++tap) EXPECT_NE(ClaimChest(MiniEventType::Monopoly, 2).success, 1);
    EXPECT_NE(ClaimQuest(MiniEventType::Monopoly, "gold").success, 1);
    EXPECT_EQ(Gold() - gold, 100);
    EXPECT_FALSE(DBHelper::IsMiniEventRewardChestClaim(MiniEventType::Monopoly, 2)) << "nothing lost before it";
}

TEST_F(MiniEventClaimsTest, AResetSwapsTheQuestForRubiesAndKeepsTheOldClaim) {
    DBHelper::GetGameData()->ruby = 29;
    const std::string old = HardQuest();
    const auto next = DBHelper::GetInactiveMiniEventDailyQuestModel("mini_event_monopoly", "hard");
    ASSERT_TRUE(next);
    const std::string nextId = next.value_or(MiniEventDailyQuestModel()).namecode;
    Day().SetDailyQuest(old, 5);
    ASSERT_EQ(ClaimQuest(MiniEventType::Monopoly, old).success, 1);
    const Reset poor = ResetQuest(MiniEventType::Monopoly, old, 30, next);
    EXPECT_EQ(std::tuple(poor.answer, poor.missingRubies), std::tuple(Reset::Answer::NeedRubies, 1));
    DBHelper::GetGameData()->ruby = 30;
    const Reset swapped = ResetQuest(MiniEventType::Monopoly, old, 30, next);
    EXPECT_EQ(swapped.answer, Reset::Answer::Replaced);
    EXPECT_EQ(swapped.model.namecode, nextId);
    EXPECT_FALSE(swapped.model.is_claimed);
    EXPECT_EQ(Day().list_showed_hard_quest, std::vector<std::string>{nextId});
    EXPECT_TRUE(Day().IsDailyQuestClaimed(old)) << "the old claim stays";
    EXPECT_EQ(DBHelper::GetGameData()->ruby, 0);
    EXPECT_FALSE(DBHelper::GetInactiveMiniEventDailyQuestModel("mini_event_monopoly", "hard"));
    DBHelper::GetGameData()->ruby = 30;
    EXPECT_EQ(ResetQuest(MiniEventType::Monopoly, nextId, 30, std::nullopt).answer, Reset::Answer::NoReplacement);
    EXPECT_EQ(DBHelper::GetGameData()->ruby, 30);
}

TEST_F(MiniEventClaimsTest, AnOfferCountsOnceForEachGrantInItsOwnEventsWindow) {
    const auto rows = AddRows<DBShopItem>(R"([
        {"name_code":"BoardPack","category":"MonopolyOffers","data":{"price_unit":"usd","max_buy":2}},
        {"name_code":"GoldPack","category":"Gold","data":{"price_unit":"ruby","max_buy":2}}])");
    ShopCounters::CountBuy(*rows[0], 1);
    ShopCounters::CountBuy(*rows[1], 1);
    EXPECT_EQ(MiniEventOffers::BoughtInWindow(MiniEventType::Monopoly, *rows[0]), 1);
    EXPECT_EQ(MiniEventOffers::BoughtInWindow(MiniEventType::Monopoly, *rows[1]), 0);
    EXPECT_FALSE(MiniEventOffers::IsSoldOut(MiniEventType::Monopoly, *rows[0]));
    ShopCounters::CountBuy(*rows[0], 1);
    EXPECT_TRUE(MiniEventOffers::IsSoldOut(MiniEventType::Monopoly, *rows[0]));
    // A new window starts its limits again.
    GetClock().Set(WallClock::Now().AddDays(5));
    MiniEventUtils::SetActiveEvent(MiniEventType::Monopoly);
    EXPECT_EQ(MiniEventOffers::BoughtInWindow(MiniEventType::Monopoly, *rows[0]), 0);
}

}  // namespace
