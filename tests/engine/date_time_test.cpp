/*
 * Checks calendar arithmetic, clamping at both ends of the range and the reading of loose and
 * exact text forms, then a clock provided as a service. The DateTime tests work on plain values;
 * the last one needs the engine fixture, because its clock moves on with the frames.
 */
#include "engine/time/wall_clock.h"
#include "support/engine_test.h"

TEST(DateTime, KnowsTheCalendar) {
    const DateTime leapDay(2024, 2, 29, 23, 59, 30);
    // Midnight that day is 1709164800, and 23:59:30 adds 86370 seconds.
    EXPECT_EQ(leapDay.ToUnixSeconds(), 1709251170);
    EXPECT_EQ(DateTime::FromUnixMilliseconds(1709251170123).ToIsoString(), "2024-02-29T23:59:30.123");
    EXPECT_EQ(leapDay.Weekday(), DayOfWeek::Thursday);
    EXPECT_EQ(leapDay.DayOfYear(), 60);
    EXPECT_EQ(leapDay.AddSeconds(30).ToString(), "2024-03-01 00:00:00");
    // 2025 has no 29 February, so the day is cut to the 28th instead of running over into March.
    EXPECT_EQ(leapDay.AddYears(1).ToString("%d/%m/%Y"), "28/02/2025");
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
}

TEST(DateTime, StopsAtItsEnds) {
    EXPECT_EQ(DateTime().AddDays(-1).ToString(), "0001-01-01 00:00:00");
    // No integer count of ticks holds 1e300 days, so the sum has to be clamped. NaN, below, adds
    // nothing.
    EXPECT_EQ(DateTime(2024, 1, 1).AddDays(1e300).ToString(), "9999-12-31 23:59:59");
    EXPECT_EQ(DateTime(2024, 1, 1).AddHours(NAN), DateTime(2024, 1, 1));
}

TEST(DateTime, ParsesStoredAndWireForms) {
    // Nine digits of a second are cut to seven. An offset is taken off to give UTC: 01:00 at
    // +02:00 is 23:00 the day before.
    const std::pair<const char*, const char*> cases[] = {
        {"2024-03-07 06:05:04", "2024-03-07T06:05:04"},
        {"0001-01-01 00:00:00", "0001-01-01T00:00:00"},
        {" 2024-03-07 ", "2024-03-07T00:00:00"},
        {"03/07/2024 06:05", "2024-03-07T06:05:00"},
        {"2024/03/07", "2024-03-07T00:00:00"},
        {"2024-03-07T06:05:04.123456789Z", "2024-03-07T06:05:04.1234567"},
        {"2024-03-07T01:00:00+02:00", "2024-03-06T23:00:00"},
        {"2024-03-07T01:00:00-00:30", "2024-03-07T01:30:00"},
    };
    for (const auto& [text, expected] : cases) {
        // A failed parse turns into the maximum date, so it shows as a mismatch with its text.
        EXPECT_EQ(DateTime::TryParse(text).value_or(DateTime::MaxValue()).ToIsoString(), expected) << text;
    }
    for (const char* text : {"", "soon", "2023-02-29", "2024-03-07 25:00:00", "2024-03-07 06:05:04 x", "2024-03-071",
                             "2024-03-07 06:05:", "2024-03-07 06:05:4", "2024-03-07 06:05:60", "2024-03-07T06",
                             "2024-03-0706:05", "2024-03-07 06:05+"}) {
        EXPECT_FALSE(DateTime::TryParse(text)) << text;
    }
    EXPECT_EQ(DateTime::TryParseExact("07/03/2024", "%d/%m/%Y"), DateTime(2024, 3, 7));
    EXPECT_EQ(DateTime::TryParseExact("07/03/2024 06:05:04", "%d/%m/%Y %T"), DateTime(2024, 3, 7, 6, 5, 4));
    EXPECT_EQ(DateTime::TryParseExact("07/03/2024 06:05:04 +0200", "%d/%m/%Y %T %z"), DateTime(2024, 3, 7, 4, 5, 4));
    EXPECT_FALSE(DateTime::TryParseExact("07/03/2024 06:05", "%d/%m/%Y %H:%M:%S"));
    EXPECT_FALSE(DateTime::TryParseExact("30/02/2024", "%d/%m/%Y"));
    EXPECT_FALSE(DateTime::TryParseExact("07/03/2024 x", "%d/%m/%Y"));
}

using WallClockTest = EngineTest;

TEST_F(WallClockTest, AManualClockRunsWithTheFrames) {
    ManualClock& clock = Services::Provide<WallClock>(std::make_unique<ManualClock>(DateTime(2024, 3, 7, 23, 0, 0)));
    clock.SetZoneOffset(TimeSpan::FromHours(2));
    RunSeconds(1.5f);
    // One and a half seconds have passed, and the text drops the half. The zone's two hours then
    // carry the local time past midnight.
    EXPECT_EQ(WallClock::UtcNow().ToString(), "2024-03-07 23:00:01");
    EXPECT_EQ(WallClock::Now().ToString(), "2024-03-08 01:00:01");
    EXPECT_EQ(WallClock::ToUtc(WallClock::Now()), WallClock::UtcNow());
}
