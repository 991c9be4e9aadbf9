/*
 * Checks the season event's purchases, wheel, quests, chest, coin exchange and gifts against the
 * event "sun" that the fixture sets up. Tests add the catalogue rows they need, set the balances
 * in Season() and Game(), call a rule, then read both again. Refusals are checked as closely as
 * successes, because a refused call must take no token, coin or ruby. Some tests save and restart
 * in between, to prove that a result reached the save and not just memory.
 */
#include "rules/season_event/season_event_rules.h"

#include "data/season_event/db_season_event_quest.h"
#include "data/season_event/season_shop.h"
#include "rewards/chests/popup_chest_open2.h"
#include "rewards/icons/item_reward.h"
#include "rules/season_fixture.h"

namespace {

using namespace OfflineLogic;

class SeasonEventRulesTest : public SeasonRulesTest {};

TEST_F(SeasonEventRulesTest, AfterTheLastSeasonEndsNothingIsSoldPlayedOrClaimed) {
    // A prize, a token and 500 rubies are all at hand, more than the 200 a purchase costs, so the
    // date is what refuses. The clock stands one minute past the end of the event.
    AddItem("Spin", "gold", 1, 40);
    Season().season_event_token = 1;
    Game()->ruby = 500;
    GetClock().Set(DateTime(2025, 6, 15, 0, 1));
    EXPECT_EQ(BuySeasonEventToken(2, 100).success, 0);
    EXPECT_EQ(BuySeasonEventBattleTicket(2, 100).success, 0);
    EXPECT_EQ(SpinSeasonEvent().success, 0);
    EXPECT_EQ(ClaimSeasonEventChest().success, 0);
    EXPECT_EQ(std::tuple(Game()->ruby, Season().season_event_token), std::tuple(int64_t{500}, 1));
}

TEST_F(SeasonEventRulesTest, TheWheelDrawsByWeightAndNeverAWeightOfNothing) {
    AddItem("Spin", "one", 1, 1);
    AddItem("Spin", "none", 0, 2);
    AddItem("Spin", "three", 3, 3);
    AddItem("LotteryTicket", "elsewhere", 50, 4);
    std::map<std::string, int> drawn;
    constexpr int kDraws = 8000;
    for (int i = 0; i < kDraws; ++i) ++drawn[GetRandomSeasonEventSpinReward()->item_id];
    // Uses count and not the index operator, which would insert the missing keys it is asked
    // about.
    EXPECT_EQ(drawn.count("none") + drawn.count("elsewhere"), 0u);
    // Weights 1, 0 and 3 give "one" a share of 1/4. With the 50 of the other category in the draw
    // it would be 1/54. Over 8000 draws the standard deviation is about 0.005, so a margin of 0.02
    // rarely fails by chance.
    EXPECT_NEAR(drawn["one"] / double(kDraws), 0.25, 0.02);
}

TEST_F(SeasonEventRulesTest, AWheelOfNothingKeepsTheToken) {
    AddItem("Spin", "none", 0, 2);
    Season().season_event_token = 1;
    const auto answer = SpinSeasonEvent();
    EXPECT_EQ(answer.success, 0);
    // The refusal carries no error code, so a caller has to test success to notice it.
    EXPECT_EQ(answer.error_code, ErrorCode::NONE);
    EXPECT_EQ(Season().season_event_token, 1);
    EXPECT_EQ(Season().total_spin_time, 0);
}

TEST_F(SeasonEventRulesTest, ASpinTakesItsTokenOrItsAdAndCountsOnce) {
    AddItem("Spin", "gold", 1, 40);
    Season().season_event_token = 2;
    const int64_t gold = Game()->gold;
    AnalyticsSpy analytics;

    const auto byToken = SpinSeasonEvent();
    EXPECT_EQ(byToken.success, 1);
    EXPECT_EQ(byToken.reward_id, "gold");
    EXPECT_EQ(byToken.data->gold, 40);
    EXPECT_EQ(Season().season_event_token, 1);

    // Kept as a starting value, so the test does not depend on how many ad spins a fresh save
    // holds.
    const int adSpins = Season().season_event_spin_ad;
    EXPECT_EQ(SpinSeasonEventByAd().success, 1);
    EXPECT_EQ(Season().season_event_token, 1);
    EXPECT_EQ(Season().season_event_spin_ad, adSpins - 1);

    // Both ways of paying feed the same two counters, one spin each.
    EXPECT_EQ(Season().total_spin_time, 2);
    EXPECT_EQ(Season().today_spin, 2);
    EXPECT_EQ(analytics.Events("get_season_event_spin_reward").size(), 2u);
    SaveAndRestart();
    // Two prizes of 40, read after a reload, so both grants were saved.
    EXPECT_EQ(Game()->gold, gold + 80);
    EXPECT_EQ(Season().season_event_token, 1);
}

TEST_F(SeasonEventRulesTest, AQuestMilestonePaysOnceAboveTheLastClaimed) {
    AddRows<DBSeasonEventQuest>(R"({"event_code": "sun", "questId": "q", "variable": "KillEnemy", "value": 10,
        "rewards": [{"item_type": "ruby", "amount": 5}]})");
    // Marks 20 as the last point claimed. A claim has to lie above it, so 20 is refused and 30
    // pays, after which 30 is the new mark.
    Season().UpdateQuestClaim(SeasonEventQuestType::KillEnemy, 20);
    const int64_t ruby = Game()->ruby;

    EXPECT_EQ(ClaimSeasonEventQuest(SeasonEventQuestType::KillEnemy, 20).success, 0);
    EXPECT_EQ(ClaimSeasonEventQuest(SeasonEventQuestType::Login, 30).success, 0);  // no such quest
    EXPECT_EQ(Game()->ruby, ruby);

    EXPECT_EQ(ClaimSeasonEventQuest(SeasonEventQuestType::KillEnemy, 30).success, 1);
    EXPECT_EQ(Game()->ruby, ruby + 5);
    EXPECT_EQ(Season().GetQuestClaimPoint(SeasonEventQuestType::KillEnemy), 30);
}

TEST_F(SeasonEventRulesTest, TheSpinChestRollsItsTableAndCounts) {
    // Equal bounds make the roll certain, so the coins can be compared with an exact number.
    AddRows<DBGachaBox>(R"({"boxId": "SeasonEventSummerChest", "item": "SeasonEventCoin", "min": 7, "max": 7})");
    const auto answer = ClaimSeasonEventChest();
    EXPECT_EQ(answer.success, 1);
    EXPECT_EQ(Season().season_event_coin, 7);
    EXPECT_EQ(Season().get_event_chest, 1);
}

TEST_F(SeasonEventRulesTest, TokensAndBattleTicketsCostTheirRubiesExactly) {
    SetConfig("season_event_daily_battle", "5");
    struct Case {
        bool battle;
        int shortBy;
    };
    for (const Case& test : {Case{false, 1}, Case{false, 0}, Case{true, 1}, Case{true, 0}}) {
        // The second argument is the price of one: two at 30 cost 60, and the short cases start
        // with 59.
        Game()->ruby = 2 * 30 - test.shortBy;
        // Set again on each pass. It equals the daily limit, so no battle is left until tickets
        // are bought, and two of them bring it down to 3.
        Season().today_play_battle = 5;
        const int tokens = Season().season_event_token;
        const auto answer = test.battle ? BuySeasonEventBattleTicket(2, 30) : BuySeasonEventToken(2, 30);
        if (test.shortBy > 0) {
            EXPECT_EQ(answer.error_code, ErrorCode::EVENT_NOT_ENOUGH_RUBY);
            EXPECT_EQ(answer.ruby_need, 1);
            EXPECT_EQ(Game()->ruby, 59);
            EXPECT_EQ(Season().today_play_battle, 5);
            EXPECT_EQ(Season().season_event_token, tokens);
            continue;
        }
        EXPECT_EQ(answer.success, 1);
        EXPECT_EQ(Game()->ruby, 0);
        // Two battles are left today, and a ticket is no token.
        EXPECT_EQ(Season().today_play_battle, test.battle ? 3 : 5);
        EXPECT_EQ(Season().season_event_token, tokens + (test.battle ? 0 : 2));
    }
}

// The save that spends the coins holds the count too: a kill once it is written keeps both, so the row's limit still
// holds.
TEST_F(SeasonEventRulesTest, AnExchangeIsCountedInTheSaveThatSpendsTheCoins) {
    DBSeasonEventShopItem item{.event_code = "sun", .item_id = "7", .price = 12, .item_data = {}};
    Season().season_event_coin = 30;
    // An item without rewards can still be exchanged, which leaves the coins and the count as the
    // things to compare: 30 - 12 = 18, counted once.
    ASSERT_EQ(ExchangeSeasonEventItem(item).success, 1);
    SaveAndRestart();
    EXPECT_EQ(std::tuple(Season().season_event_coin, DBHelper::GetSeasonEventExchangeCount("7")), std::tuple(18, 1));
    // Less than the price of 12, so the second exchange is refused and the count has to stay at 1.
    Season().season_event_coin = 5;
    EXPECT_EQ(ExchangeSeasonEventItem(item).success, 0);
    SaveAndRestart();
    EXPECT_EQ(DBHelper::GetSeasonEventExchangeCount("7"), 1) << "a refusal counts nothing";
}

TEST_F(SeasonEventRulesTest, AnExchangeSpendsTheCoinsDownToNothing) {
    DBSeasonEventShopItem item{.event_code = "sun", .item_id = "7", .price = 12, .item_data = {}};
    item.item_data.push_back({});
    item.item_data.back().item_type = "ruby";
    item.item_data.back().amount = 3;
    Season().season_event_coin = 11;
    // One coin short of the price is refused and takes nothing; 12 coins then pay it exactly and
    // leave 0.
    EXPECT_EQ(ExchangeSeasonEventItem(item).error_code, ErrorCode::EVENT_NOT_ENOUGH_EVENT_COIN);
    EXPECT_EQ(Season().season_event_coin, 11);

    Season().season_event_coin = 12;
    const int64_t ruby = Game()->ruby;
    AnalyticsSpy analytics;
    EXPECT_EQ(ExchangeSeasonEventItem(item).success, 1);
    EXPECT_EQ(Season().season_event_coin, 0);
    EXPECT_EQ(Game()->ruby, ruby + 3);
    // The exchange shows what it gave.
    const auto& icons = PopupChestOpen2::getInstance().m_ListItemReward;
    // Runs frames until an icon is active, because the popup need not show it within the call. An
    // empty list counts as not shown yet.
    EXPECT_TRUE(
        RunUntil([&] { return std::ranges::any_of(icons, [](const auto& icon) { return icon->IsActive(); }); }));
    // The first asset change is the spending of the coins, logged ahead of the 3 rubies that the
    // item pays.
    const EventParams& first = analytics.Events("asset_change").at(0);
    EXPECT_EQ(first.GetOr("asset_type"), "season_event_coin");
    EXPECT_EQ(first.GetOr("value_before"), "12");
    EXPECT_EQ(first.GetOr("value_after"), "0");
    const EventParams& logged = analytics.Events("season_event_exchange").at(0);
    EXPECT_EQ(logged.GetOr("item_code"), "7");
    EXPECT_EQ(logged.GetOr("reward_type"), "ruby");
    EXPECT_EQ(logged.GetOr("amount"), "3");
}

TEST_F(SeasonEventRulesTest, WithoutARunningEventNothingIsSoldOrPlayed) {
    AddItem("Spin", "gold", 1, 40);
    // Removes the one event row, so no event is running although the wheel still has its prize.
    DBHelper::ReplaceItems<DBSeasonEventConfig>({});
    const int64_t ruby = Game()->ruby;
    const int64_t gold = Game()->gold;
    EXPECT_EQ(BuySeasonEventToken(1, 10).success, 0);
    EXPECT_EQ(SpinSeasonEvent().success, 0);
    EXPECT_EQ(Game()->ruby, ruby);
    EXPECT_EQ(Game()->gold, gold);
    // A gift may have been paid for, and still comes.
    EXPECT_EQ(
        OfflineLogic::ClaimSeasonEventGift(ShareCopy(Offer([](OfferData& gift) { gift.gold = 9; })), "offer").success,
        1);
    EXPECT_EQ(Game()->gold, gold + 9);
}

TEST_F(SeasonEventRulesTest, AGiftIsGrantedAtItsOwnLocation) {
    OfferData gift;
    gift.ruby = 4;
    AnalyticsSpy analytics;
    const auto answer = OfflineLogic::ClaimSeasonEventGift(ShareCopy(gift), "offer");
    EXPECT_EQ(answer.data->ruby, 4);
    // The asset log puts a prefix before the location passed in, while the gift's own event keeps
    // it as given.
    EXPECT_EQ(analytics.Events("asset_change").at(0).GetOr("location"), "season_gift_offer");
    EXPECT_EQ(analytics.Events("Recieve_event_gift").at(0).GetOr("location"), "offer");
}

}  // namespace
