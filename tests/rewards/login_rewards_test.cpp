/*
 * Covers two login gifts: the daily page of seven days with its chests, and the weekly gift. The
 * daily tests use rows of their own and move the clock on, calling IsNewDailyReward so that the
 * new day is counted; the weekly tests use the shipped rows and move the start date back instead.
 * In both, a claim changes the save at once, and the popup updates its marks or closes after the
 * reveal has been closed.
 */
#include "data/daily_gift/daily_gift_data.h"
#include "data/daily_gift/daily_gifts.h"
#include "data/daily_gift/db_daily_gift.h"
#include "data/rewards/item_reward_data_config.h"
#include "data/rewards/offer_data.h"
#include "data/save/progress.h"
#include "engine/animation/rig.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "rewards/free/popup_daily_reward.h"
#include "rewards/free/popup_weekly_gift.h"
#include "support/free_rewards_test.h"

namespace {

// Day d of the page pays 10 d gold; the chest of day c pays c rubies.
class DailyRewardTest : public FreeRewardsTest<> {
protected:
    DailyRewardTest() {
        for (int day = 1; day <= 7; ++day) {
            // Doubled braces are literal ones for fmt; day 3 becomes a row with day 3 and amount
            // 30.
            AddRows<DBDailyGift>(
                fmt::format(R"({{"type": "daily", "day": {0}, "rewards": [{{"item_type": "gold", "amount": {1}}}]}})",
                            day, day * 10));
        }
        for (int day = 2; day <= 10; day += 2) {
            AddRows<DBDailyGift>(fmt::format(
                R"({{"type": "chest", "day": {0}, "rewards": [{{"item_type": "ruby", "amount": {0}}}]}})", day));
        }
        // Starts rubies from 0, so the checks can name the amounts the chests pay.
        m_Save->ruby = 0;
    }

    // The home screen counts each day on which the player comes.
    void ComeBackTomorrow() {
        // The clock moves first; the call after it is made for its effect of counting the day, and
        // its answer is dropped.
        GetClock().Advance(TimeSpan::FromDays(1));
        DBHelper::IsNewDailyReward();
    }
    PopupDailyReward& Open() {
        PopupDailyReward& popup = PopupDailyReward::getInstance();
        popup.Show();
        RunSeconds(0.3f);
        return popup;
    }
};

TEST_F(DailyRewardTest, OnDayEightANewPageOpensWhoseDaysCanBeClaimedAgain) {
    PopupDailyReward& popup = Open();
    EXPECT_EQ(TextOf("PopupDailyReward/CurrentDay"), "1");
    // The bar runs over the chests' block of ten days, not the page of seven: day 1 is 0.1, day 8
    // is 0.8 and day 11 starts again at 0.1.
    EXPECT_FLOAT_EQ(popup.loginBar->FillAmount(), 0.1f);
    EXPECT_FALSE(popup.listDailyRewardItem[1]->noti->IsActiveSelf()) << "day 2 is not there yet";
    Tap("DailyRewardDay1/ItemReward_gold");
    RunSeconds(0.3f);
    EXPECT_EQ(m_Save->gold, 500) << "a reward's picture tells what it is and claims nothing";
    Tap("DailyRewardDay1");
    EXPECT_EQ(m_Save->gold, 510);
    EXPECT_TRUE(popup.listDailyRewardItem[0]->noti->IsActiveSelf()) << "the reveal comes first";
    CloseReveal();
    EXPECT_FALSE(popup.listDailyRewardItem[0]->noti->IsActiveSelf());
    Tap("DailyRewardDay1");
    RunSeconds(1);
    EXPECT_EQ(m_Save->gold, 510) << "claimed once";
    popup.Hide();

    // Seven returns take the count from day 1 to day 8.
    for (int day = 2; day <= 8; ++day) ComeBackTomorrow();
    Open();
    EXPECT_EQ(TextOf("PopupDailyReward/CurrentDay"), "8");
    // totalDay runs on from 8 to 14 while the labels start again at Day 1.
    EXPECT_EQ(popup.listDailyRewardItem[0]->totalDay, 8);
    EXPECT_EQ(popup.listDailyRewardItem[6]->totalDay, 14);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(popup.listDailyRewardItem[i]->txtDay->Text(), fmt::format("Day {}", i + 1));
    EXPECT_FLOAT_EQ(popup.loginBar->FillAmount(), 0.8f);
    EXPECT_TRUE(popup.listDailyRewardItem[0]->noti->IsActiveSelf()) << "the first page's mark is gone";
    Tap("DailyRewardDay1");
    // Day 8 pays by the row of day 1 again: 510 + 10.
    EXPECT_EQ(m_Save->gold, 520);
    CloseReveal();
}

// What the chest plays, and whether it plays it in a loop.
std::string Playing(const DailyRewardChest& chest) {
    const TrackEntry* entry = chest.m_AnimChest->Current(0);
    return entry ? fmt::format("{}{}", entry->Name(), entry->Loops() ? " looping" : "") : "nothing";
}

TEST_F(DailyRewardTest, AChestOpensOnceItsDayIsReachedAndOnlyOnce) {
    PopupDailyReward& popup = Open();
    EXPECT_EQ(Playing(*popup.listDailyRewardChests[0]), "idle");
    Tap("DailyRewardChest1");
    RunSeconds(1);
    EXPECT_EQ(m_Save->ruby, 0) << "day 2 is not reached";
    popup.Hide();

    ComeBackTomorrow();
    Open();
    EXPECT_TRUE(popup.listDailyRewardChests[0]->noti->IsActiveSelf());
    EXPECT_EQ(Playing(*popup.listDailyRewardChests[0]), "noti looping");
    EXPECT_EQ(Playing(*popup.listDailyRewardChests[1]), "idle");
    Tap("DailyRewardChest1");
    EXPECT_EQ(m_Save->ruby, 2);
    CloseReveal();
    EXPECT_FALSE(popup.listDailyRewardChests[0]->noti->IsActiveSelf());
    EXPECT_EQ(Playing(*popup.listDailyRewardChests[0]), "open");
    Tap("DailyRewardChest1");
    RunSeconds(1);
    EXPECT_EQ(m_Save->ruby, 2);

    // Day 11 starts a block of chests on days 12 to 20.
    for (int day = 3; day <= 11; ++day) ComeBackTomorrow();
    Open();
    EXPECT_EQ(popup.listDailyRewardChests[0]->day, 12);
    EXPECT_EQ(popup.listDailyRewardChests[4]->day, 20);
    EXPECT_FLOAT_EQ(popup.loginBar->FillAmount(), 0.1f);
}

// On the shipped rows, so that what ships is what works.
class WeeklyGiftTest : public FreeRewardsTest<ShippedDataTest> {
protected:
    // A reference into the save, so what a test writes here is what the popup reads.
    DailyGiftData& Gift() { return *DBHelper::GetPlayerDailyGift(); }
    // The age in days is the index of today's tile: 2 days ago makes the third tile current, and 7
    // is past the last index of 6.
    void StartDaysAgo(int days) { Gift().first_day = WallClock::Now().Date().AddDays(-days); }
};

TEST_F(WeeklyGiftTest, EachDaysTileShowsTheGoldAndRubiesThatItsClaimGrants) {
    PopupWeeklyGift& popup = PopupWeeklyGift::getInstance();
    const auto rows = DBHelper::GetDailyGiftConfig("week");
    ASSERT_EQ(rows.size(), 7u);
    for (int day = 0; day < 7; ++day) {
        SCOPED_TRACE(day);
        // The start date moves but the claims are not cleared here, so it matters that each round
        // claims another index.
        StartDaysAgo(day);
        ASSERT_TRUE(popup.CheckAndShow(false));
        RunSeconds(0.3f);
        const WeeklyGiftItem& tile = *popup.listGiftItems[day];
        EXPECT_TRUE(tile.bg_current->IsActiveSelf());
        const int64_t gold = m_Save->gold, ruby = m_Save->ruby;
        Tap("BtnReceive");
        // A currency whose picture is off counts as 0. The texts are compared as plain digits, so
        // a shortened amount such as 1K would not match.
        const std::string shownGold = tile.itemGold->IsActiveSelf() ? tile.txtGold->Text() : "0";
        const std::string shownRuby = tile.itemRuby->IsActiveSelf() ? tile.txtRuby->Text() : "0";
        EXPECT_EQ(std::to_string(m_Save->gold - gold), shownGold);
        EXPECT_EQ(std::to_string(m_Save->ruby - ruby), shownRuby);
        // Keeps a tile that shows nothing and grants nothing from passing.
        EXPECT_GT(m_Save->gold - gold + m_Save->ruby - ruby, 0);
        CloseReveal();
        EXPECT_FALSE(popup.IsShowing()) << "today's gift is taken";
    }
}

TEST_F(WeeklyGiftTest, AMissedDayLooksGreyAndAClaimedDayReopensOnlyWhenAsked) {
    PopupWeeklyGift& popup = PopupWeeklyGift::getInstance();
    StartDaysAgo(2);
    // Claims are stored by tile index; index 1 has no entry and so counts as missed.
    Gift().check[0] = 1;
    ASSERT_TRUE(popup.CheckAndShow(false));
    EXPECT_FALSE(popup.listGiftItems[0]->bg_prev->IsActiveSelf()) << "claimed";
    EXPECT_TRUE(popup.listGiftItems[1]->bg_prev->IsActiveSelf()) << "missed";
    EXPECT_TRUE(popup.listGiftItems[2]->bg_current->IsActiveSelf());
    EXPECT_TRUE(popup.listGiftItems[3]->icon_lock->IsActiveSelf());
    EXPECT_FALSE(popup.btnWatchAd->GetNode().IsActiveSelf()) << "doubling is off by default";
    Tap("BtnReceive");
    CloseReveal();

    EXPECT_FALSE(popup.CheckAndShow(false));
    EXPECT_FALSE(popup.IsShowing());
    // The answer tells whether a gift is waiting, not whether the popup opened: forced, it opens
    // and still returns false.
    EXPECT_FALSE(popup.CheckAndShow(true)) << "forced, it shows the day as taken";
    EXPECT_TRUE(popup.IsShowing());
    EXPECT_TRUE(popup.listGiftItems[2]->check_received->IsActiveSelf());
    EXPECT_EQ(popup.receiveText->Text(), "OK");
    // On a taken day the same button just closes the popup and pays nothing.
    const int64_t gold = m_Save->gold;
    Tap("BtnReceive");
    EXPECT_EQ(m_Save->gold, gold);
    EXPECT_FALSE(IsShown("PopupWeeklyGift"));
}

TEST_F(WeeklyGiftTest, AfterTheLastDayANewWeekStarts) {
    StartDaysAgo(7);
    // If the old claims were kept, index 0 would look taken in the new week.
    Gift().check = {{0, 1}, {6, 1}};
    PopupWeeklyGift& popup = PopupWeeklyGift::getInstance();
    ASSERT_TRUE(popup.CheckAndShow(false));
    EXPECT_EQ(popup.dayIndex, 0);
    EXPECT_TRUE(Gift().check.empty());
    EXPECT_TRUE(popup.listGiftItems[0]->bg_current->IsActiveSelf());
}

}  // namespace
