/*
 * Asks GameDay whether a feature has already seen today's date, moving the clock and restarting in
 * between, and reads stored days back through the user properties.
 */
#include "data/calendar/game_day.h"

#include "data/save/user_properties.h"
#include "support/data_test.h"

namespace {

class GameDayTest : public DataTest {
protected:
    Shared<DBGameData> m_Game = CreatePlayer();
};

TEST_F(GameDayTest, ANewDateIsSeenOnceAndStoredAcrossARestart) {
    EXPECT_TRUE(GameDay::CheckNewDay("feature_day")) << "never stored";
    EXPECT_FALSE(GameDay::CheckNewDay("feature_day"));
    SaveAndRestart();
    EXPECT_FALSE(GameDay::CheckNewDay("feature_day"));
    GetClock().Advance(TimeSpan::FromDays(1));
    EXPECT_TRUE(GameDay::CheckNewDay("feature_day"));
    EXPECT_FALSE(GameDay::CheckNewDay("feature_day"));
    EXPECT_TRUE(GameDay::CheckNewDay("other_day")) << "each feature keeps its own day";
}

TEST_F(GameDayTest, ADayStoredInTheOlderFormReadsAsThatDay) {
    // Written past CheckNewDay, so that Stored has to read this text form.
    DBHelper::SetUserProperty("feature_day", GameDay::Today().ToString());
    EXPECT_EQ(GameDay::Stored("feature_day"), GameDay::Today());
    EXPECT_FALSE(GameDay::CheckNewDay("feature_day"));
    // A key never stored reads as the given number of days before today.
    EXPECT_EQ(GameDay::Stored("never", 10), GameDay::Today().AddDays(-10));
}

}  // namespace
