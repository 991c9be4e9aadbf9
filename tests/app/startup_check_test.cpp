/*
 * Checks what opening the game does to a save: the first start of a UTC day stores that day and
 * refills counted stamina, while a later start on it leaves stamina as found. The fixture makes a
 * player and pins the clock. The tests then move the clock and open the game again on the same
 * save, so each step builds on the counts left by the one before.
 */
#include "app/startup/startup_check.h"

#include "data/config/game_player_prefs.h"
#include "data/config/pref_keys.h"
#include "data/save/db_user_property.h"
#include "data/save/game_data.h"
#include "support/data_test.h"

namespace {

class StartupCheckTest : public DataTest {
protected:
    StartupCheckTest() {
        CreatePlayer();
        SetConfig("stamina_max", "20");
        // The device's own day turns two hours before UTC's: only UTC's counts.
        GetClock().SetZoneOffset(TimeSpan::FromHours(2));
        GetClock().Set(DateTime(2025, 3, 12, 10, 0, 0));
    }

    // Opens the game with 5 of 20 counted stamina, and gives what the check made of it.
    DBGameData& OpenWithStamina(int type = DBStamina::kCounted) {
        DBGameData& game = *DBHelper::GetGameData();
        game.stamina->type = type;
        game.stamina->value = 5;
        // An empty start time shows whether the check stamped it: a refill sets it to now, and
        // unlimited stamina must leave it empty.
        game.stamina->start_time = {};
        StartupCheck::CheckOnOpenGame();
        return game;
    }
    static std::string StoredDay() { return GamePlayerPrefs::GetString(GamePlayerPrefs::PREF_CURRENT_GAME_DATE); }
};

TEST_F(StartupCheckTest, TheFirstStartOfEachUtcDayRefillsStaminaAndCountsTheDay) {
    const int daysBefore = DBHelper::GetGameData()->data->login_day_count;
    const int sessionsBefore = DBHelper::GetGameData()->data->session_count;
    DBGameData& first = OpenWithStamina();
    EXPECT_EQ(StoredDay(), "2025_3_12_0");
    EXPECT_EQ(first.stamina->value, 20);
    EXPECT_EQ(first.stamina->start_time, WallClock::Now());
    EXPECT_EQ(first.daily_reset_time, WallClock::Now());
    EXPECT_EQ(first.data->login_day_count, daysBefore) << "the first day ever is not a return";
    EXPECT_EQ(first.data->session_count, sessionsBefore + 1);

    struct Case {
        DateTime utc;
        bool newDay;
    };
    // At 23:59:59 UTC on the 12th the device already reads 01:59:59 on the 13th, so a check by
    // local day would refill one second too early.
    for (const auto& [utc, newDay] :
         {Case{DateTime(2025, 3, 12, 23, 59, 59), false}, Case{DateTime(2025, 3, 13, 0, 0, 0), true},
          Case{DateTime(2025, 3, 13, 21, 0, 0), false}}) {
        GetClock().Set(utc);
        const int days = first.data->login_day_count;
        DBGameData& game = OpenWithStamina();
        EXPECT_EQ(game.stamina->value, newDay ? 20 : 5) << utc.ToString();
        EXPECT_EQ(game.data->login_day_count, days + (newDay ? 1 : 0)) << utc.ToString();
    }
    EXPECT_EQ(StoredDay(), "2025_3_13_0");
    // One session from the first start and three from the loop, whether or not the day was new.
    EXPECT_EQ(first.data->session_count, sessionsBefore + 4);

    // Unlimited stamina is left as it is.
    GetClock().Set(DateTime(2025, 3, 14, 8, 0, 0));
    EXPECT_EQ(OpenWithStamina(DBStamina::kUnlimited).stamina->start_time, DateTime());
    // The 13th and the 14th add one each, so the day counts even when stamina is unlimited.
    EXPECT_EQ(first.data->login_day_count, daysBefore + 2);
}

TEST_F(StartupCheckTest, WithoutASaveNothingIsResetAndTheNextStartTriesAgain) {
    DBHelper::ClearAllPlayerData();
    StartupCheck::CheckOnOpenGame();
    EXPECT_EQ(StoredDay(), "");
    EXPECT_EQ(GamePlayerPrefs::GetInt("pref_migrated_player_upgrade"), 1) << "the one-off jobs still run";
}

}  // namespace
