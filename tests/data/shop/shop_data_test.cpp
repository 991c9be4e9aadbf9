/*
 * Exercises the shop helpers on a newly created player: item counters, offer timers, table
 * look-ups, monthly card bonuses and the piggy bank. Each test adds the rows it needs before it
 * calls a helper, since results depend on those rows together with the player's progress. Time is
 * moved on with GetClock().Advance rather than by waiting, so durations can be compared exactly.
 */
#include "data/catalogue/loot/db_gacha_box.h"
#include "data/enums/game_feature.h"
#include "data/offers/growth_fund.h"
#include "data/offers/monthly_card.h"
#include "data/offers/monthly_card_utils.h"
#include "data/offers/offer_timers.h"
#include "data/offers/piggy_bank.h"
#include "data/offers/purchase_reward.h"
#include "data/save/progress.h"
#include "data/shop/merchant.h"
#include "data/shop/shop.h"
#include "support/analytics_spy.h"
#include "support/data_test.h"

namespace {

using namespace DBHelper;

class ShopDataTest : public DataTest {
protected:
    ShopDataTest() { CreatePlayer(); }

    // Adds two levels, each a shop item to buy and a box whose min is its reward figure. The 20,
    // 35 and 50 expected by the piggy bank tests all come from these two min values.
    void OpenPiggyBank() {
        Progress().SetUnlockedFeature(GameFeature::PiggyBank);
        AddRows<DBShopItem>(
            R"([{"name_code":"Piggy1","category":"PiggyBank"},{"name_code":"Piggy2","category":"PiggyBank"}])");
        AddRows<DBGachaBox>(R"([{"boxId":"PiggyBank1","min":20},{"boxId":"PiggyBank2","min":50}])");
    }
};

TEST_F(ShopDataTest, DailyResetsClearOnlyTheirOwnCounters) {
    // Only Both is priced daily_free, so the free reset takes it from 1 to 0 and leaves ByAd and
    // Chest at 1. Bare has no data at all, which the resets have to cope with.
    AddRows<DBShopItem>(R"([{"name_code":"ByAd","category":"Gold","data":{"alt_price_unit":"ad"}},
        {"name_code":"Both","category":"Ruby","data":{"alt_price_unit":"daily_free"}},
        {"name_code":"Chest","category":"Chest","data":{"alt_price_unit":"free"}},{"name_code":"Bare","category":"Gold"}])");
    for (const char* name : {"ByAd", "Both", "Chest"}) {
        SetShopBuy(name, 4);
        SetShopItemWatch(name, 2);
        SetShopItemFree(name, 1);
    }

    ResetShopItemFree();
    EXPECT_EQ(std::tuple(GetShopItemFree("ByAd"), GetShopItemFree("Both"), GetShopItemFree("Chest")),
              std::tuple(1, 0, 1));
    EXPECT_EQ(GetShopItemWatch("Both"), 2);
    ResetShopItemWatch();
    EXPECT_EQ(std::tuple(GetShopItemWatch("ByAd"), GetShopItemWatch("Both"), GetShopBuy("Both")), std::tuple(0, 0, 4));
}

TEST_F(ShopDataTest, TimersStartOnceAndStayApart) {
    // The first read starts the timer. Had the second read restarted it, the difference below
    // would be zero rather than an hour.
    const DateTime started = GetChestTime("Silver");
    GetClock().Advance(TimeSpan::FromHours(1));
    EXPECT_EQ(WallClock::Now() - GetChestTime("Silver"), TimeSpan::FromHours(1));

    // The flag keeps two timers apart under one name, and ClearFuseTime drops only the one stored
    // under true. Mind the order: the setter takes the name first, the getter the flag.
    SetOfferStartTime("Starter", false, started);
    EXPECT_FALSE(GetOfferStartTime(true, "Starter"));
    SetOfferStartTime("Starter", true, started);
    ClearFuseTime();
    EXPECT_FALSE(GetOfferStartTime(true, "Starter"));
    EXPECT_EQ(GetOfferStartTime(false, "Starter"), started);
}

TEST_F(ShopDataTest, LookUpsFindTheRightRow) {
    AddRows<DBMerchantPrice>(R"({"type":"Equipment","rarity":2,"price_unit":"gold","price":70})");
    // The type matches in either case, while the price unit must match exactly.
    EXPECT_EQ(GetMerchantPrice("equipment", 2, "gold")->price, 70);
    EXPECT_FALSE(GetMerchantPrice("Equipment", 2, "Gold"));

    AddRows<DbPurchaseReward>(R"([{"iap_id":"default","delay":1},{"iap_id":"pack","delay":2}])");
    // An id without a row of its own falls back to the row named default, hence the delay of 1.
    EXPECT_EQ(std::tuple(GetPurchaseReward("pack")->delay, GetPurchaseReward("other")->delay), std::tuple(2, 1));

    AddRows<DBGrowthFund>(R"([{"fundId":1,"level":1},{"fundId":2,"level":5},{"fundId":3,"level":10}])");
    // The highest fund whose level is reached counts: account level 4 is still short of 5 and
    // gives 1, level 5 gives 2, and level 0 is below the first fund and gives 0.
    for (const auto [level, rung] : {std::pair(0, 0), {4, 1}, {5, 2}, {12, 3}})
        EXPECT_EQ(GetCurrentGrowthLevelByAccLevel(level), rung);
}

TEST_F(ShopDataTest, MonthlyCardBonusesEndWithTheCardEvenIfNobodyLooks) {
    Progress().monthly_card_data->m_MonthlyCard.Unlock();
    GetClock().Advance(TimeSpan::FromDays(10));
    Progress().monthly_card_data->m_SuperMonthlyCard.Unlock();
    EXPECT_EQ(MonthlyCardUtils::GetBonusQuickPatrol(), 4);
    EXPECT_EQ(MonthlyCardUtils::GetBonusSGradeChance(), 2.0f);

    // Day 30 for the first card, which has ended, and day 20 for the super card, which still gives
    // 3. Ten days later both are over and the bonuses are back to 0 and 1.0.
    GetClock().Advance(TimeSpan::FromDays(20));
    EXPECT_EQ(MonthlyCardUtils::GetBonusQuickPatrol(), 3);
    GetClock().Advance(TimeSpan::FromDays(10));
    EXPECT_EQ(MonthlyCardUtils::GetBonusMaxStamina(), 0);
    EXPECT_EQ(MonthlyCardUtils::GetBonusSGradeChance(), 1.0f);
}

TEST_F(ShopDataTest, PiggyBankFillsIsBoughtAndMovesOnUntilItsLastLevel) {
    OpenPiggyBank();
    AnalyticsSpy analytics;
    AddPiggybankPoint();
    AddPiggybankPoint();
    EXPECT_TRUE(CanGetPiggyBank());
    EXPECT_EQ(analytics.Events("piggy_add_score").size(), 1u);

    SetShopBuy("Piggy1", 1);
    EXPECT_FALSE(CanGetPiggyBank());
    AddPiggybankPoint();
    // Halfway between the two min values: 20 + (50 - 20) / 2 = 35.
    EXPECT_EQ(GetCurrentPiggyBankReward(), 35);
    EXPECT_EQ(analytics.Events("piggy_add_score").back().at("progress"), "35");

    GetClock().Advance(TimeSpan::FromHours(1));
    AddPiggybankPoint();
    // Zero although an hour has passed since the previous point: the time counts from the point
    // that filled the bank.
    EXPECT_EQ(GetPiggyBankFullDuration(), 0);
    UpgradePiggyBank();
    EXPECT_EQ(GetCurrentPiggyBankReward(), 50);

    ResetPiggyBank();
    EXPECT_EQ(std::tuple(Progress().piggy_bank_level, GetShopBuy("Piggy1")), std::tuple(0, 0));
}

TEST_F(ShopDataTest, PiggyBankWithAnUnreadableGoalIsFull) {
    OpenPiggyBank();
    SetConfig("piggybank_point_goal", "x| 2.0 |1,000|2.5");
    // Blanks around a number and thousands separators are accepted. Text and fractions such as 2.5
    // become 0, and a goal of 0 is met without any points, so the first level is full at once.
    EXPECT_THAT(PiggyBankConfig::GetPiggyPointGoal(), testing::ElementsAre(0, 2, 1000, 0));
    EXPECT_TRUE(CanGetPiggyBank());
    EXPECT_EQ(GetCurrentPiggyBankReward(), 20);
}

}  // namespace
