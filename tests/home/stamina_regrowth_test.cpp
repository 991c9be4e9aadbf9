/*
 * Checks how stamina grows back while the header is shown, by moving the start of its clock into
 * the past instead of waiting. Hold writes amount, type and start time straight into the save, and
 * the seconds run afterwards give the header time to look at the clock and grant what is due. The
 * tests then read the amount from the save or the texts in the header.
 */
#include <gtest/gtest.h>

#include "data/save/game_data.h"
#include "foundation/time/my_time_manager.h"
#include "home/header/ui_header.h"
#include "support/data_test.h"
#include "support/ui_test.h"

namespace {

// The header is shown over a new player's save, whose stamina the test sets; the regrowth period is 15 minutes and
// the maximum 30.
class StaminaRegrowthTest : public WithUi<DataTest> {
protected:
    StaminaRegrowthTest() {
        CreatePlayer();
        UIHeader::getInstance().Show();
    }

    static void Hold(int value, double minutesAgo, int type = DBStamina::kCounted) {
        DBStamina& stamina = *DBHelper::GetGameData()->stamina;
        stamina.type = type;
        stamina.value = value;
        stamina.start_time = MyTimeManager::Now() - TimeSpan::FromMinutes(minutesAgo);
    }
    static int Stamina() { return DBHelper::GetGameData()->stamina->value; }
};

TEST_F(StaminaRegrowthTest, EachWholePeriodSinceTheLastGrantGivesTheGainAndAMissingOrNegativeGainCountsAsOne) {
    struct Case {
        const char* gain;  // none: no row
        int held;
        double minutesAgo;
        int expected;
    };
    // 50 minutes hold three whole periods: 10 + 3 × 1 = 13, or 10 + 3 × 3 = 19 with a gain of 3.
    // From 29, one period would give 32 and stops at 30. Ten minutes are less than a period and
    // give nothing.
    for (const Case& c : {Case{nullptr, 10, 50, 13}, Case{"-2", 10, 50, 13}, Case{"3", 10, 50, 19},
                          Case{"3", 29, 20, 30}, Case{"1", 10, 10, 10}}) {
        // A row stays for the cases after it, so the case without one has to come first.
        if (c.gain) SetConfig("stamina_gain_value", c.gain);
        Hold(c.held, c.minutesAgo);
        RunSeconds(1.2f);
        EXPECT_EQ(Stamina(), c.expected) << (c.gain ? c.gain : "no row") << ", held " << c.held;
    }
}

TEST_F(StaminaRegrowthTest, TheCountdownShowsWhileThereIsRoomAndAGrantRestartsTheClock) {
    Hold(10, 16);
    RunSeconds(1.2f);
    EXPECT_EQ(Stamina(), 11);
    EXPECT_EQ(TextOf("Stamina"), "11/30");
    RunSeconds(1.2f);
    EXPECT_EQ(Stamina(), 11);
    // The spare minute of the 16 is dropped: the clock restarts at the grant, and a carried minute
    // would show 13m here. The last digit is cut off because it depends on the frames run.
    EXPECT_EQ(TextOf("TxtStaminaCountdown").substr(0, 11), "+ 1 in 14m5");
}

// Two hours full hold eight periods, which the first tick after a spend grants up to the maximum.
TEST_F(StaminaRegrowthTest, ThePeriodsRunWhileTheBarIsFullAndAreGrantedAfterTheNextSpend) {
    Hold(30, 120);
    const DateTime lastGrant = DBHelper::GetGameData()->stamina->start_time;
    RunSeconds(2.2f);
    EXPECT_FALSE(IsShown("TxtStaminaCountdown"));
    EXPECT_EQ(DBHelper::GetGameData()->stamina->start_time, lastGrant) << "a full bar leaves the clock alone";
    DBHelper::GetGameData()->stamina->value = 20;
    RunSeconds(1.2f);
    EXPECT_EQ(Stamina(), 28);
    DBHelper::GetGameData()->stamina->value = 25;
    // With the old start time, eight more periods would have filled the bar from 25 to 30.
    RunSeconds(1.2f);
    EXPECT_EQ(Stamina(), 25) << "the grant restarted the clock";
}

TEST_F(StaminaRegrowthTest, ANewPlayersUnsetClockStartsAtTheFirstLookRatherThanCountingFromTheStartOfTime) {
    Hold(30, 0);
    DBHelper::GetGameData()->stamina->start_time = DateTime::MinValue();
    // The bar is full, yet this look sets the clock, because it was unset. Otherwise the spend
    // below would be refilled to 30 at once.
    RunSeconds(1.2f);
    DBHelper::GetGameData()->stamina->value = 25;
    RunSeconds(1.2f);
    EXPECT_EQ(Stamina(), 25);
}

TEST_F(StaminaRegrowthTest, UnlimitedStaminaShowsInfinityAndNeitherRegrowsNorSellsMore) {
    Hold(12, 120, DBStamina::kUnlimited);
    UIHeader::getInstance().UpdateUI();
    RunSeconds(1.2f);
    EXPECT_FALSE(IsShown("TxtStaminaCountdown"));
    EXPECT_EQ(TextOf("Stamina"), "∞");
    EXPECT_FALSE(IsShown("BtnAddStamina"));
}

TEST_F(StaminaRegrowthTest, NothingRegrowsWhileTheHeaderIsHidden) {
    UIHeader::ForceHide();
    // Set only once the header is hidden, so that no look can grant it first. The three periods
    // are not lost and arrive after Show.
    Hold(10, 50);
    RunSeconds(1.2f);
    EXPECT_EQ(Stamina(), 10);
    UIHeader::getInstance().Show();
    RunSeconds(1.2f);
    EXPECT_EQ(Stamina(), 13);
}

}  // namespace
