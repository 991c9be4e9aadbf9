#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A length of wall-clock time, in ticks of 100 ns. May be negative.
class TimeSpan {
public:
    static constexpr int64_t kTicksPerMillisecond = 10'000;
    static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;
    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
    // These saturate at some ten thousand years, and read NaN as 0.
    static TimeSpan FromMilliseconds(double count) { return FromUnits(count, kTicksPerMillisecond); }
    static TimeSpan FromSeconds(double count) { return FromUnits(count, kTicksPerSecond); }
    static TimeSpan FromMinutes(double count) { return FromUnits(count, kTicksPerMinute); }
    static TimeSpan FromHours(double count) { return FromUnits(count, kTicksPerHour); }
    static TimeSpan FromDays(double count) { return FromUnits(count, kTicksPerDay); }

    constexpr int64_t Ticks() const { return m_Ticks; }

    // The whole length in one unit, fraction kept.
    constexpr double TotalMilliseconds() const { return static_cast<double>(m_Ticks) / kTicksPerMillisecond; }
    constexpr double TotalSeconds() const { return static_cast<double>(m_Ticks) / kTicksPerSecond; }
    constexpr double TotalMinutes() const { return static_cast<double>(m_Ticks) / kTicksPerMinute; }
    constexpr double TotalHours() const { return static_cast<double>(m_Ticks) / kTicksPerHour; }
    constexpr double TotalDays() const { return static_cast<double>(m_Ticks) / kTicksPerDay; }

    // The parts of "2 days, 3 hours, 4 minutes and 5 seconds", each with the sign of the span.
    constexpr int Days() const { return static_cast<int>(m_Ticks / kTicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(m_Ticks / kTicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(m_Ticks / kTicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(m_Ticks / kTicksPerSecond % 60); }

    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(m_Ticks + other.m_Ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(m_Ticks - other.m_Ticks); }
    constexpr TimeSpan operator-() const { return TimeSpan(-m_Ticks); }
    auto operator<=>(const TimeSpan&) const = default;

private:
    constexpr explicit TimeSpan(int64_t ticks) : m_Ticks(ticks) {}
    static TimeSpan FromUnits(double count, int64_t ticksPerUnit);

    int64_t m_Ticks = 0;
};

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// What a calendar and a clock read, from year 1 to year 9999, to 100 ns. It carries no time zone: WallClock converts
// between UTC and local readings. The default is the earliest value, which stands for "never". Arithmetic stops at
// the two ends instead of overflowing.
class DateTime {
public:
    constexpr DateTime() = default;
    // Throws std::out_of_range for a day that the calendar lacks.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static constexpr DateTime MinValue() { return {}; }
    static constexpr DateTime MaxValue() { return FromTicks(kMaxTicks); }
    static constexpr DateTime UnixEpoch() { return FromTicks(719'162 * TimeSpan::kTicksPerDay); }
    // Ticks count from 0001-01-01 00:00:00.
    static constexpr DateTime FromTicks(int64_t ticks) {
        DateTime time;
        time.m_Ticks = ticks < 0 ? 0 : ticks > kMaxTicks ? kMaxTicks : ticks;
        return time;
    }
    static DateTime FromUnixMilliseconds(double milliseconds) { return UnixEpoch().AddMilliseconds(milliseconds); }
    static int DaysInMonth(int year, int month);

    // Reads "2024-03-07", "2024/03/07" or "03/07/2024", each with an optional time after a blank or a "T" (seconds and
    // their fraction are optional), and an optional "Z" or offset such as "+02:00", which is taken off to give UTC.
    static std::optional<DateTime> TryParse(std::string_view text);
    // Reads exactly one strftime-style format, such as "%d/%m/%Y", in whole seconds, as ToString writes them.
    static std::optional<DateTime> TryParseExact(std::string_view text, const char* format);

    constexpr int64_t Ticks() const { return m_Ticks; }
    // Whole units, rounded down.
    int64_t ToUnixSeconds() const;
    int64_t ToUnixMilliseconds() const;

    int Year() const;
    int Month() const;  // 1 to 12
    int Day() const;    // 1 to 31
    int DayOfYear() const;
    DayOfWeek Weekday() const;
    int Second() const { return TimeOfDay().Seconds(); }
    constexpr TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(m_Ticks % TimeSpan::kTicksPerDay); }
    // The same day at midnight.
    constexpr DateTime Date() const { return *this - TimeOfDay(); }

    DateTime AddMilliseconds(double count) const { return *this + TimeSpan::FromMilliseconds(count); }
    DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
    DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
    DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
    DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }
    // A day that the new month lacks becomes its last.
    DateTime AddMonths(int count) const;
    DateTime AddYears(int count) const { return AddMonths(12 * count); }

    // A strftime-style format, the same in every locale, in whole seconds. The default is the stored form.
    std::string ToString(const char* format = "%Y-%m-%d %H:%M:%S") const;
    // "2024-03-07T06:00:00", with the fraction of a second when there is one.
    std::string ToIsoString() const;

    constexpr DateTime operator+(TimeSpan span) const { return FromTicks(m_Ticks + span.Ticks()); }
    constexpr DateTime operator-(TimeSpan span) const { return FromTicks(m_Ticks - span.Ticks()); }
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(m_Ticks - other.m_Ticks); }
    auto operator<=>(const DateTime&) const = default;

private:
    static constexpr int64_t kMaxTicks = 3'652'059 * TimeSpan::kTicksPerDay - 1;

    int64_t m_Ticks = 0;
};
