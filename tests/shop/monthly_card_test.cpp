/*
 * Checks the monthly cards' claim days and reward amounts under a clock set by the test. Days are
 * counted in full 24 hour steps from the moment of purchase, and each can be claimed once while it
 * lasts. The status is not changed by time alone: UpdateMonthlyCardStatus has to be called to end
 * a card that has run out.
 */
#include "data/offers/monthly_card_utils.h"

#include "support/rules_test.h"

namespace {

using namespace MonthlyCardUtils;

class MonthlyCardTest : public RulesTest {
protected:
    static MonthlyCardModel& Card() { return Progress().monthly_card_data->m_MonthlyCard; }
};

TEST_F(MonthlyCardTest, EachCardDayCanBeClaimedOnceAndPassedDaysAreLost) {
    EXPECT_FALSE(ShouldShowNoti());
    // Bought at 23:00: the first day's reward at once, the next a full day later rather than at midnight.
    GetClock().Set(DateTime(2025, 3, 12, 23, 0, 0));
    Card().Unlock();
    EXPECT_TRUE(CanClaimDailyReward(MonthlyCardType::MonthlyCard));
    EXPECT_FALSE(CanClaimDailyReward(MonthlyCardType::SuperMonthlyCard));
    // SetClaimTime records the claim and returns the number of the day it was made for, where the
    // day of purchase is 0.
    EXPECT_EQ(Card().SetClaimTime(), 0);
    EXPECT_FALSE(ShouldShowNoti());
    // It is now 01:00 on the next date but still day 0 of the card, so there is nothing to claim;
    // 22 hours more complete the 24.
    GetClock().Advance(TimeSpan::FromHours(2));
    EXPECT_FALSE(CanClaimDailyReward(MonthlyCardType::MonthlyCard));
    GetClock().Advance(TimeSpan::FromHours(22));
    EXPECT_TRUE(ShouldShowNoti());

    GetClock().Advance(TimeSpan::FromDays(2));
    // By now 2 + 22 + 48 = 72 hours have passed, which is day 3. Days 1 and 2 were not claimed and
    // do not come back, so the list goes from 0 to 3.
    EXPECT_EQ(Card().SetClaimTime(), 3);
    EXPECT_EQ(Card().m_DaysClaimed, (std::vector{0, 3}));

    // Day 30 is the last claim while the status stands; opening the popup afterwards ends the card.
    GetClock().Set(DateTime(2025, 3, 12, 23, 0, 0).AddDays(30.5));
    EXPECT_TRUE(CanClaimDailyReward(MonthlyCardType::MonthlyCard));
    // At 31.5 days the claim is refused, even before the status is updated.
    GetClock().Advance(TimeSpan::FromDays(1));
    EXPECT_FALSE(CanClaimDailyReward(MonthlyCardType::MonthlyCard));
    UpdateMonthlyCardStatus();
    EXPECT_EQ(Card().m_Status, MonthlyCardStatus::Unpurchased);
    SaveAndRestart();
    EXPECT_EQ(Card().m_Status, MonthlyCardStatus::Unpurchased);
}

TEST_F(MonthlyCardTest, TheRewardsAreTheConfiguredRubies) {
    // Just this one amount is set here; the other three expected below are the values used when a
    // test sets none.
    SetConfig("super_monthly_card_daily_reward", "320");
    EXPECT_EQ(GetDailyReward(MonthlyCardType::SuperMonthlyCard)->ruby, 320);
    EXPECT_EQ(GetDailyReward(MonthlyCardType::MonthlyCard)->ruby, 150);
    EXPECT_EQ(GetPurchasedReward(MonthlyCardType::MonthlyCard)->ruby, 500);
    EXPECT_EQ(GetPurchasedReward(MonthlyCardType::SuperMonthlyCard)->ruby, 1200);
    EXPECT_EQ(GetDailyReward(MonthlyCardType::MonthlyCard)->gold, 0);
}

}  // namespace
