/*
 * Writes durations as text, reads configured ones into minutes, and cuts time into numbered frames
 * with keys to compare. The formatters divide a whole number into units and leave the wording to
 * LocaleFormat, and the coarser ones drop the smaller units. The frame functions share
 * WholeIntervals for counting and use the given moment as it stands, without converting its time
 * zone.
 */
#include "foundation/util/time_utils.h"

#include "engine/core/math.h"
#include "engine/time/wall_clock.h"
#include "foundation/text/locale_format.h"
#include "foundation/util/simple_log.h"
#include "foundation/util/string_utils.h"

namespace {

// Intervals come from the configuration, so 0 is possible.
int WholeIntervals(double length, int interval) {
    // The part of an interval left over is dropped: 24 hours in steps of 5 give 4, and 9.5 days in
    // steps of 7 give 1.
    return interval == 0 ? 0 : TruncateToInt(std::trunc(length) / interval);
}

// Durations are typed by hand, so an amount may be written as an accountant would: "(2)" and "2-" are negative.
float ParseAmount(std::string_view text) {
    const std::string plain = StringUtils::Replace(text, "¤", "");
    // `text` is a view into `plain` from here on, so `plain` must live until the number is read.
    text = StringUtils::Trim(plain);
    float sign = 1;
    if (text.starts_with('(') && text.ends_with(')')) {
        sign = -1;
        text = text.substr(1, text.size() - 2);
    } else if (text.ends_with('-') || text.ends_with('+')) {
        sign = text.back() == '-' ? -1 : 1;
        text.remove_suffix(1);
    }
    // An amount that cannot be read counts as 0.
    return sign * StringUtils::TryParseFloat(text).value_or(0);
}

}  // namespace

namespace MyUtils {

double GetCurrentTimeInSeconds() {
    return (WallClock::UtcNow() - DateTime::UnixEpoch()).TotalSeconds();
}

double GetCurrentTimeInMilliseconds() {
    return (WallClock::UtcNow() - DateTime::UnixEpoch()).TotalMilliseconds();
}

DateTime UnixTimeStampToDateTime(double milliseconds) {
    return WallClock::ToLocal(DateTime::FromUnixMilliseconds(milliseconds));
}

std::string ConvertSecondsToTime(float timer) {
    // A countdown overshoots zero by a part of a frame.
    timer = std::max(timer, 0.0f);
    // Minutes do not run over into hours: 3725 seconds read "62:05". Fractions are cut off, so
    // 59.9 reads "00:59".
    return fmt::format("{:02}:{:02}", FloorToInt(timer / 60), FloorToInt(std::fmod(timer, 60.0f)));
}

std::string FormatTimeHours(int hours) {
    return hours < 24 ? LocaleFormat::Hours(hours) : LocaleFormat::DaysHours(hours / 24, hours % 24);
}

std::string FormatTimeMinutes(int mins) {
    return mins < 60 ? LocaleFormat::Minutes(mins) : LocaleFormat::HoursMinutes(mins / 60, mins % 60);
}

std::string FormatTimeSeconds(int seconds) {
    if (seconds < 3600) return LocaleFormat::MinutesSeconds(seconds / 60, seconds % 60);
    return LocaleFormat::HoursMinutesSeconds(seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::string FormatTimeSecondsSimple(int seconds) {
    // Days begin at 25 hours, not 24: 24 and a half hours still read "24h30m", and 25 hours read
    // "1d 1h".
    if (seconds >= 25 * 3600) return FormatTimeHours(seconds / 3600);
    return seconds >= 3600 ? FormatTimeMinutes(seconds / 60) : FormatTimeSeconds(seconds);
}

std::string FormatTimeDayOrHour(int mins) {
    // From a full day on the minutes are dropped, so 1499 minutes read "1d 0h".
    return mins < 24 * 60 ? FormatTimeMinutes(mins) : FormatTimeHours(mins / 60);
}

int ParseTime(std::string_view timeString) {
    if (timeString.empty()) return 0;
    // The last character is the unit and the rest the amount: "1.5h" gives 1.5 * 60 = 90. A bare
    // "30" has '0' for its unit and gives 0, and "0.5m" is cut to 0.
    const float amount = ParseAmount(timeString.substr(0, timeString.size() - 1));
    switch (timeString.back()) {
        case 'd':
            return TruncateToInt(amount * 24 * 60);
        case 'h':
            return TruncateToInt(amount * 60);
        case 'm':
            return TruncateToInt(amount);
        default:
            return 0;
    }
}

TimeFrame GetTimeFrame(int hourInterval, DateTime time) {
    const DateTime dayStart = time.Date();
    const DateTime dayEnd = dayStart.AddDays(1).AddSeconds(-1);
    const auto key = [&](int index) {
        return fmt::format("{}_{}_{}_{}", time.Year(), time.Month(), time.Day(), index);
    };

    // Only whole intervals become frames. Steps of 8 hours give three; steps of 5 give four,
    // ending at 20:00, so 21:00 falls through to the whole day below. An interval of 0, below 0 or
    // above 24 gives no frames at all.
    for (int index = 0; index < WholeIntervals(24, hourInterval); ++index) {
        const DateTime start = dayStart.AddHours(index * hourInterval);
        // The last frame is held back to 23:59:59, so that its end keeps the date of its start.
        const DateTime end = std::min(start.AddHours(hourInterval), dayEnd);
        if (start <= time && time <= end) return {start, end, index, key(index)};
    }
    return {dayStart, dayEnd, 0, key(0)};
}

std::string GetTimeFrameStr(int hourInterval, DateTime time) {
    return GetTimeFrame(hourInterval, time).key;
}

std::string GetTimeFrameNow(int hourInterval) {
    return GetTimeFrameStr(hourInterval, WallClock::UtcNow());
}

TimeFrame GetTimeFrameOfYear(int daysInterval, DateTime time) {
    const DateTime yearStart(time.Year(), 1, 1);
    // With 7 days, noon on 10 January is 9.5 days in: index 1, from 8 to 15 January. The count
    // restarts each year, so the last frame may end after 1 January of the next.
    const int index = WholeIntervals((time - yearStart).TotalDays(), daysInterval);
    const int firstDay = index * daysInterval;
    SimpleLog::Log("Day of Year:", firstDay, firstDay + daysInterval, index);
    const DateTime start = yearStart.AddDays(firstDay);
    return {start, start.AddDays(daysInterval), index, fmt::format("{}_{}", time.Year(), index)};
}

TimeFrame GetTimeFrameHoursSince2000(int hoursInterval, DateTime time) {
    const DateTime epoch(2000, 1, 1);
    // Here a moment on a boundary opens the later frame, unlike in GetTimeFrame: with 24 hours,
    // midnight of 2 January 2000 has index 1. The interval need not divide the day.
    const int index = WholeIntervals((time - epoch).TotalHours(), hoursInterval);
    const DateTime start = epoch.AddHours(index * hoursInterval);
    return {start, start.AddHours(hoursInterval), index, fmt::format("h_{}", index)};
}

}  // namespace MyUtils

DateTime DateTimeUtils::StartOfWeek(DateTime time) {
    // Weekday counts from Sunday as 0, so Monday gives 0 days to go back and Sunday gives 6.
    const int daysSinceMonday = (static_cast<int>(time.Weekday()) + 6) % 7;
    return time.Date().AddDays(-daysSinceMonday);
}
