/*
 * Checks how durations are labelled and read, and which time frame a moment falls into. Most tests
 * pass the moment in as an argument and need no setup. The TimeNow fixture instead puts a manual
 * clock in place of the wall clock, because the functions tested there read the time themselves.
 */
#include "foundation/util/time_utils.h"

#include "engine/time/wall_clock.h"
#include "support/engine_test.h"

TEST(TimeUtils, LabelsDurationsBySize) {
    // Just the two largest units are shown, so 3600 drops its seconds. Days begin at 25 hours, not
    // 24: 89999 is still 24h59m, and 90000 is 1d 1h.
    const std::pair<int, const char*> cases[] = {
        {7, "0m7s"}, {3599, "59m59s"}, {3600, "1h0m"}, {89999, "24h59m"}, {90000, "1d 1h"}};
    for (const auto& [seconds, label] : cases) EXPECT_EQ(MyUtils::FormatTimeSecondsSimple(seconds), label);
    EXPECT_EQ(MyUtils::FormatTimeSeconds(3605), "1h0m5s");
    // The argument counts minutes here, and days begin at exactly 24 hours, or 1440.
    EXPECT_EQ(MyUtils::FormatTimeDayOrHour(1439), "23h59m");
    EXPECT_EQ(MyUtils::FormatTimeDayOrHour(1440), "1d 0h");
    EXPECT_EQ(MyUtils::ConvertSecondsToTime(6000), "100:00");
    EXPECT_EQ(MyUtils::ConvertSecondsToTime(-0.01f), "00:00");
}

TEST(TimeUtils, ReadsConfiguredDurations) {
    // The result is in minutes. Commas and spaces are ignored, brackets make the number negative,
    // and a capital unit, seconds or a missing number give 0.
    const std::pair<const char*, int> cases[] = {{"", 0},    {"3d", 4320}, {"1.5h", 90}, {" 1,000 m", 1000},
                                                 {"30s", 0}, {"xh", 0},    {"2H", 0},    {"(2)h", -120}};
    for (const auto& [text, minutes] : cases) EXPECT_EQ(MyUtils::ParseTime(text), minutes) << text;
}

TEST(TimeUtils, CutsTheDayIntoFrames) {
    const DateTime six(2024, 3, 7, 6, 0, 0);
    // A frame includes its end: with six-hour frames, 06:00 sharp is still in frame 0 and a tenth
    // of a millisecond later is in frame 1. Five-hour frames fit four times into a day, up to
    // 20:00, and 21:00 gets 0. So does an interval of zero or less.
    const std::tuple<int, DateTime, const char*> cases[] = {
        {6, six, "2024_3_7_0"},
        {6, six.AddMilliseconds(0.1), "2024_3_7_1"},
        {6, DateTime(2024, 3, 7, 23, 59, 59), "2024_3_7_3"},
        {6, DateTime(2024, 3, 7, 23, 59, 59).AddSeconds(0.5), "2024_3_7_0"},
        {5, six.AddHours(15), "2024_3_7_0"},
        {0, six, "2024_3_7_0"},
        {-1, six, "2024_3_7_0"},
    };
    for (const auto& [interval, time, key] : cases) EXPECT_EQ(MyUtils::GetTimeFrameStr(interval, time), key);
}

TEST(TimeUtils, CountsLongerFrames) {
    // Here a frame includes its start instead, so 06:00 sharp already opens h_1.
    const std::pair<DateTime, const char*> rounds[] = {{DateTime(2000, 1, 1, 5, 59, 59), "h_0"},
                                                       {DateTime(2000, 1, 1, 6, 0, 0), "h_1"},
                                                       {DateTime(2000, 1, 1, 23, 59, 59), "h_3"}};
    for (const auto& [time, key] : rounds) EXPECT_EQ(MyUtils::GetTimeFrameHoursSince2000(6, time).key, key);
    EXPECT_EQ(MyUtils::GetTimeFrameHoursSince2000(0, DateTime(2024, 3, 7)).key, "h_0");
    // 30 hours after the start of 2000, divided by 6, is frame 5, which ends at hour 36.
    const TimeFrame round = MyUtils::GetTimeFrameHoursSince2000(6, DateTime(2000, 1, 2, 6, 0, 0));
    EXPECT_EQ(round.key, "h_5");
    EXPECT_EQ(round.end, DateTime(2000, 1, 2, 12, 0, 0));
    // 365 days after 1 January 2024, divided by 7, is frame 52. It began on 30 December and runs
    // its full seven days into the next year.
    const TimeFrame week = MyUtils::GetTimeFrameOfYear(7, DateTime(2024, 12, 31));
    EXPECT_EQ(week.key, "2024_52");
    EXPECT_EQ(week.end, DateTime(2025, 1, 6));
    // 10 March 2024 is a Sunday, so its week began on Monday the 4th.
    EXPECT_EQ(DateTimeUtils::StartOfWeek(DateTime(2024, 3, 10, 9, 0, 0)), DateTime(2024, 3, 4));
}

namespace {

class TimeNow : public EngineTest {
protected:
    const DateTime m_Now = DateTime(2024, 3, 7, 23, 30, 0);
    // Members are initialised in the order they are declared, so m_Now has to stay above the clock
    // that is built from it.
    ManualClock& m_Clock = Services::Provide<WallClock>(std::make_unique<ManualClock>(m_Now));
};

TEST_F(TimeNow, FramesAndStampsReadTheDeviceClockInUtcAndShowLocalTime) {
    m_Clock.SetZoneOffset(TimeSpan::FromHours(2));  // Locally it is already the 8th.
    for (const int interval : {-1, 24}) EXPECT_EQ(MyUtils::GetTimeFrameNow(interval), "2024_3_7_0");
    EXPECT_EQ(MyUtils::GetCurrentTimeInSeconds(), 1709854200.0);
    EXPECT_EQ(MyUtils::GetCurrentTimeInMilliseconds(), 1709854200000.0);
    // The stamps above ignore the zone offset; this conversion adds it, taking 23:30 to 01:30 on
    // the next day.
    EXPECT_EQ(MyUtils::UnixTimeStampToDateTime(1709854200000.0), DateTime(2024, 3, 8, 1, 30, 0));
}

}  // namespace
