/*
 * Checks what a mini event pays out and counts: chests, shop offers and the logging of quest
 * claims. All of it hangs on the monopoly window that the fixture opens for one day. Claims and
 * purchases are stored in the save, so a test repeats a call to see the second one refused or
 * counted, and moves the clock beyond the window to see the claims stop and the counts begin anew.
 */
#include "events/mini/mini_event_claims.h"

#include "data/mini_event/mini_event_data.h"
#include "data/mini_event/mini_event_offers.h"
#include "data/mini_event/mini_event_utils.h"
#include "data/mini_event/mini_events.h"
#include "data/save/progress.h"
#include "data/shop/shop_item.h"
#include "events/mini/mini_event_daily_quest_book.h"
#include "events/mini/with_mini_event.h"
#include "events/season/season_daily_quest_book.h"
#include "shop/purchase/shop_counters.h"
#include "support/analytics_spy.h"
#include "support/data_test.h"

namespace {

using namespace MiniEventClaims;
using DBHelper::Progress;

// The window lasts from 10:00 on 2 March to 10:00 on 3 March. The tests share five quests, one of
// them special, and two chests with goals of 1 and 3.
class MiniEventClaimsTest : public WithMiniEvent<MiniEventType::Monopoly, DataTest> {
protected:
    MiniEventClaimsTest() : WithMiniEvent("1d") {
        CreatePlayer();
        // The counts and the rows have to be in place before the window opens at the end of this
        // constructor, because opening it also logs the first day in, and that sets up the day's
        // quests.
        SetConfig("mini_event_daily_quest_easy_count", "2");
        SetConfig("mini_event_daily_quest_hard_count", "1");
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
        OpenWindow();
    }

    static MiniEventData& Day() { return *DBHelper::GetMiniEventData("mini_event_monopoly"); }
    static int64_t Gold() { return DBHelper::GetGameData()->gold; }
};

TEST_F(MiniEventClaimsTest, ChestsOpenOnTheEventsPointsAndPayNothingAfterTheWindow) {
    // Three spins reach the goals of both chests, so when the second is refused later, missing
    // points cannot be the reason.
    Progress().mini_event_monopoly_data->current_cumulative_spins = 3;
    // The player may already own gold, so the payments are measured as a difference.
    const int64_t gold = Gold();
    EXPECT_EQ(ClaimChest(MiniEventType::Monopoly, 1).success, 1);
    EXPECT_NE(ClaimChest(MiniEventType::Monopoly, 1).success, 1);
    EXPECT_EQ(Gold() - gold, 100);
    // The popup stays open over the window's end: the next tap pays nothing, over and over.
    GetClock().Set(WallClock::Now().AddDays(1).AddSeconds(1));
    // One second past the end is already outside the window. The refusal must hold for every tap
    // and must not mark the chest as claimed, which the last check confirms.
    for (int tap = 0; tap < 3; ++tap) EXPECT_NE(ClaimChest(MiniEventType::Monopoly, 2).success, 1);
    EXPECT_EQ(Gold() - gold, 100);
    EXPECT_FALSE(DBHelper::IsMiniEventRewardChestClaim(MiniEventType::Monopoly, 2)) << "nothing lost before it";
}

TEST_F(MiniEventClaimsTest, AnOfferCountsOnceForEachGrantInItsOwnEventsWindow) {
    const auto rows = AddRows<DBShopItem>(R"([
        {"name_code":"BoardPack","category":"MonopolyOffers","data":{"price_unit":"usd","max_buy":2}},
        {"name_code":"GoldPack","category":"Gold","data":{"price_unit":"ruby","max_buy":2}}])");
    // Both purchases are counted by the shop in the same way, but only the offer in the monopoly
    // category counts towards the event: its window holds 1 for the board pack and 0 for the gold
    // pack.
    ShopCounters::CountBuy(*rows[0], 1);
    ShopCounters::CountBuy(*rows[1], 1);
    EXPECT_EQ(MiniEventOffers::BoughtInWindow(MiniEventType::Monopoly, *rows[0]), 1);
    EXPECT_EQ(MiniEventOffers::BoughtInWindow(MiniEventType::Monopoly, *rows[1]), 0);
    EXPECT_FALSE(MiniEventOffers::IsSoldOut(MiniEventType::Monopoly, *rows[0]));
    // The second purchase reaches the max_buy of 2, and the offer is sold out at that number, not
    // one above it.
    ShopCounters::CountBuy(*rows[0], 1);
    EXPECT_TRUE(MiniEventOffers::IsSoldOut(MiniEventType::Monopoly, *rows[0]));
    // A new window starts its limits again.
    GetClock().Set(WallClock::Now().AddDays(5));
    // The clock now stands at 7 March, four days after the old window ended. This call opens a new
    // one, and the two earlier purchases no longer count in it, though nothing here clears them.
    MiniEventUtils::SetActiveEvent(MiniEventType::Monopoly);
    EXPECT_EQ(MiniEventOffers::BoughtInWindow(MiniEventType::Monopoly, *rows[0]), 0);
}

TEST_F(MiniEventClaimsTest, AMiniEventsQuestClaimIsLoggedWithoutTheKindThatTheSeasonsNames) {
    AnalyticsSpy analytics;
    EventDailyQuestModel quest;
    quest.namecode = "kill";
    quest.quest_type = EventDailyQuestType::KillEnemy;
    quest.point = quest.goal = 5;
    // Both books log under the same event name, so the order of these two calls decides which
    // entry is which below: first the mini event, then the season. The empty arguments are enough,
    // since LogClaim takes its values from the quest.
    MiniEventDailyQuestBook(MiniEventType::Monopoly, {}, {}).LogClaim(quest);
    SeasonDailyQuestBook({}, {}).LogClaim(quest);
    const std::vector<EventParams>& logged = analytics.Events("season_event_claim_daily_quest");
    // Stops the test here if an entry is missing, because the lines below index both.
    ASSERT_EQ(logged.size(), 2u);
    // Collects the names in the order they are stored, so the comparison fixes their sequence as
    // well as the extra quest_type of the season.
    const auto keys = [](const EventParams& params) {
        std::vector<std::string> names;
        for (const auto& [name, value] : params) names.push_back(name);
        return names;
    };
    EXPECT_EQ(keys(logged[0]), (std::vector<std::string>{"quest_id", "current_score", "quest_goal"}));
    EXPECT_EQ(keys(logged[1]), (std::vector<std::string>{"quest_id", "quest_type", "current_score", "quest_goal"}));
    EXPECT_EQ(logged[1].at("quest_type"), "KillEnemy");
}

}  // namespace
