#pragma once

#include <string>
#include <string_view>

#include "engine/time/date_time.h"

// One of the numbered periods that time is cut into. Two moments share a period when their keys are equal.
struct TimeFrame {
    DateTime start;
    DateTime end;
    int index = 0;
    std::string key;
};

// These read the device's own clock, never the server-corrected one.
namespace MyUtils {

// Since 1970, with the fraction.
double GetCurrentTimeInSeconds();
double GetCurrentTimeInMilliseconds();
// To local time.
DateTime UnixTimeStampToDateTime(double milliseconds);

// In the units of the language shown (LocaleFormat); the examples are English.
std::string ConvertSecondsToTime(float timer);     // "01:05"
std::string FormatTimeHours(int hours);            // "5h", "2d 3h"
std::string FormatTimeMinutes(int mins);           // "5m", "2h5m"
std::string FormatTimeSeconds(int seconds);        // "0m7s", "1h0m5s"
std::string FormatTimeSecondsSimple(int seconds);  // Whichever of the three above suits the size.
std::string FormatTimeDayOrHour(int mins);         // "59m", "23h59m", "1d 0h"

// The minutes in a configured duration such as "3d", "1.5h" or "30m"; 0 for anything else.
int ParseTime(std::string_view timeString);

// Cuts the day into frames; the key reads "2024_3_7_2". A moment on a boundary belongs to the earlier frame, and one
// that no frame holds (always so with an interval of -1) gets the whole day as frame 0.
TimeFrame GetTimeFrame(int hourInterval, DateTime time);
std::string GetTimeFrameStr(int hourInterval, DateTime time);
// The key for the current UTC time.
std::string GetTimeFrameNow(int hourInterval);
// Counts from 1 January; the key reads "2024_15".
TimeFrame GetTimeFrameOfYear(int daysInterval, DateTime time);
// Runs across days; the key reads "h_210389".
TimeFrame GetTimeFrameHoursSince2000(int hoursInterval, DateTime time);

}  // namespace MyUtils

namespace DateTimeUtils {

// Midnight of the Monday on or before `time`.
DateTime StartOfWeek(DateTime time);

}  // namespace DateTimeUtils
