/*
 * Does the calendar work for DateTime and TimeSpan, and turns them to and from text. Ticks are
 * shifted to the Unix epoch for the date library and back again, with FromTicks clamping the
 * result to the supported years. Parsing reads a stream piece by piece in the classic locale and
 * yields nullopt when a piece does not fit or text is left over.
 */
#include "engine/time/date_time.h"

#include <algorithm>
#include <cctype>
#include <clocale>
#include <cmath>
#include <ctime>
#include <sstream>
#include <stdexcept>

#include <date/date.h>
#include <fmt/core.h>

namespace {

using TickDuration = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
using TimePoint = date::sys_time<TickDuration>;

TimePoint ToPoint(DateTime time) {
    return TimePoint(TickDuration((time - DateTime::UnixEpoch()).Ticks()));
}

DateTime FromPoint(TimePoint point) {
    return DateTime::UnixEpoch() + TimeSpan::FromTicks(point.time_since_epoch().count());
}

date::year_month_day Calendar(DateTime time) {
    // Floor rather than truncation: an hour before the epoch belongs to 1969-12-31, not to
    // 1970-01-01.
    return date::floor<date::days>(ToPoint(time));
}

std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Reads the next piece of `in` by the first format that fits, and otherwise leaves the stream where it was.
template <class Value>
bool ReadAny(std::istringstream& in, std::initializer_list<const char*> formats, Value& value) {
    // Cleared first, since tellg gives -1 on a failed stream.
    in.clear();
    const auto start = in.tellg();
    for (const char* format : formats) {
        if (date::from_stream(in, format, value)) return true;
        // A failed format may have consumed characters. The fail bit has to go before seekg, which
        // does nothing while it is set.
        in.clear();
        in.seekg(start);
    }
    return false;
}

bool AtEnd(std::istream& in) {
    return in.peek() == std::istream::traits_type::eof();
}

std::istringstream InvariantStream(std::string_view text) {
    std::istringstream in{std::string(Trimmed(text))};
    in.imbue(std::locale::classic());
    return in;
}

// Reads "06:05", "06:05:04" or "06:05:04.1234567"; digits finer than a tick are dropped. The seconds are read here:
// the date library's own %T and %S convert a value that they never set when the text lacks them.
std::optional<TimeSpan> ReadTimeOfDay(std::istringstream& in) {
    date::fields<TickDuration> clock{};
    // The range check turns down hours past 23 and minutes past 59.
    if (!date::from_stream(in, "%H:%M", clock) || !clock.tod.in_conventional_range()) return std::nullopt;
    TimeSpan time = TimeSpan::FromTicks(clock.tod.to_duration().count());
    if (in.peek() != ':') return time;
    in.get();
    int seconds = 0;
    for (int digit = 0; digit < 2; ++digit) {
        // Both digits are required, so "06:05:4" is refused.
        if (!std::isdigit(in.peek())) return std::nullopt;
        seconds = seconds * 10 + (in.get() - '0');
    }
    if (seconds > 59) return std::nullopt;
    time = time + TimeSpan::FromTicks(seconds * TimeSpan::kTicksPerSecond);
    if (in.peek() != '.') return time;
    in.get();
    // Each digit is worth a tenth of the one before: ".25" adds 2 * 1,000,000 and 5 * 100,000
    // ticks. After seven digits the unit is 0, so further ones are consumed but add nothing.
    for (int64_t unit = TimeSpan::kTicksPerSecond / 10; std::isdigit(in.peek()); unit /= 10) {
        time = time + TimeSpan::FromTicks((in.get() - '0') * unit);
    }
    return time;
}

}  // namespace

TimeSpan TimeSpan::FromUnits(double count, int64_t ticksPerUnit) {
    // NaN would pass through the clamp, and converting it to an integer is undefined.
    if (std::isnan(count)) return {};
    // One unit more than the whole calendar holds. For days that is 3,652,059, whose ticks still
    // fit in 64 bits, so the product below cannot overflow.
    const double limit = static_cast<double>(DateTime::MaxValue().Ticks() / ticksPerUnit + 1);
    count = std::clamp(count, -limit, limit);
    // Whole units apart from the fraction: a double cannot hold today's date in ticks.
    const double whole = std::trunc(count);
    // Both parts carry the sign of the count: -1.5 minutes is -600,000,000 and -300,000,000 ticks.
    return TimeSpan(static_cast<int64_t>(whole) * ticksPerUnit + std::llround((count - whole) * ticksPerUnit));
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    // The month is checked before DaysInMonth gets to use it. Hour, minute and second are not
    // checked but added, so hour 25 lands on the next day at 1:00.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) {
        throw std::out_of_range(fmt::format("there is no date {}-{}-{}", year, month, day));
    }
    *this =
        FromPoint(date::sys_days(date::year(year) / month / day)).AddHours(hour).AddMinutes(minute).AddSeconds(second);
}

int DateTime::DaysInMonth(int year, int month) {
    return static_cast<unsigned>((date::year(year) / month / date::last).day());
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    std::istringstream in = InvariantStream(text);
    date::year_month_day day{};
    // The order of the formats does not confuse "2024/03/07" with a month first: %m takes at most
    // two digits and then finds a "2" where the slash should be. Year 0 is refused here, because
    // FromPoint would clamp it to the earliest date.
    if (!ReadAny(in, {"%Y-%m-%d", "%m/%d/%Y", "%Y/%m/%d"}, day) || day.year() < date::year(1)) return std::nullopt;

    // Stays at midnight when the text ends after the date.
    TimeSpan time;
    if (!AtEnd(in)) {
        if (in.peek() == 'T') {
            in.get();
        } else if (std::isspace(in.peek())) {
            in >> std::ws;
        } else {
            // A zone needs a time before it: "2024-03-07Z" ends here.
            return std::nullopt;
        }
        const std::optional<TimeSpan> read = ReadTimeOfDay(in);
        if (!read) return std::nullopt;
        time = *read;
    }

    std::chrono::minutes offset{0};
    if (in.peek() == 'Z') {
        in.get();
    } else if (!AtEnd(in)) {
        date::fields<TickDuration> unused{};
        // The blank in the format matches any amount of white space, even none, so "06:00+02:00"
        // and "06:00 +02:00" both read.
        if (!date::from_stream(in, " %Ez", unused, static_cast<std::string*>(nullptr), &offset)) return std::nullopt;
    }
    if (!AtEnd(in)) return std::nullopt;
    // Local time less its offset is UTC: 06:00 at +02:00 becomes 04:00.
    return FromPoint(date::sys_days(day)) + time - TimeSpan::FromMinutes(static_cast<double>(offset.count()));
}

std::optional<DateTime> DateTime::TryParseExact(std::string_view text, const char* format) {
    static const locale_t invariant = newlocale(LC_ALL_MASK, "C", nullptr);
    const std::string trimmed(Trimmed(text));
    // Fields that the format does not mention stay zero. Without a day, tm_mday is 0, which the
    // constructor refuses; without a year, the result is in 1900.
    std::tm fields{};
    const char* end = strptime_l(trimmed.c_str(), format, &fields, invariant);
    // Text left after the format is a failure, and so is the leap second that strptime lets
    // through.
    if (end == nullptr || *end != '\0' || fields.tm_sec > 59) return std::nullopt;
    try {
        // An offset read by %z is taken off, to give UTC.
        return DateTime(fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday, fields.tm_hour, fields.tm_min,
                        fields.tm_sec) -
               TimeSpan::FromSeconds(static_cast<double>(fields.tm_gmtoff));
    } catch (const std::out_of_range&) {
        // Reached for days such as 31 February, whose numbers are each in range but make no date
        // together.
        return std::nullopt;
    }
}

int64_t DateTime::ToUnixSeconds() const {
    // Floor keeps times before the epoch in order: half a second before it gives -1, not 0.
    return date::floor<std::chrono::seconds>(ToPoint(*this)).time_since_epoch().count();
}

int64_t DateTime::ToUnixMilliseconds() const {
    return date::floor<std::chrono::milliseconds>(ToPoint(*this)).time_since_epoch().count();
}

int DateTime::Year() const {
    return static_cast<int>(Calendar(*this).year());
}

int DateTime::Month() const {
    return static_cast<unsigned>(Calendar(*this).month());
}

int DateTime::Day() const {
    return static_cast<unsigned>(Calendar(*this).day());
}

int DateTime::DayOfYear() const {
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

DayOfWeek DateTime::Weekday() const {
    // The library counts from Sunday as 0, as the enum does, so the order of the enum matters.
    return static_cast<DayOfWeek>(date::weekday(date::floor<date::days>(ToPoint(*this))).c_encoding());
}

DateTime DateTime::AddMonths(int count) const {
    // Months counted from year 0, so January of year 1 is 12 and anything less lies before the
    // calendar. 2024-01-31 plus one month is 24,289: year 2024, remainder 1, hence February, and
    // the day drops to 29.
    const int64_t months = int64_t{Year()} * 12 + Month() - 1 + count;
    if (months < 12) return MinValue();
    if (months >= 10'000 * 12) return MaxValue();
    const int year = static_cast<int>(months / 12);
    const int month = static_cast<int>(months % 12) + 1;
    return DateTime(year, month, std::min(Day(), DaysInMonth(year, month))) + TimeOfDay();
}

std::string DateTime::ToString(const char* format) const {
    // Floored to seconds because %S would otherwise print the fraction too.
    return date::format(std::locale::classic(), format, date::floor<std::chrono::seconds>(ToPoint(*this)));
}

std::string DateTime::ToIsoString() const {
    std::string text = ToString("%Y-%m-%dT%H:%M:%S");
    if (const int64_t fraction = m_Ticks % TimeSpan::kTicksPerSecond) {
        // Seven digits, as a tick is a ten-millionth of a second: 2,500,000 ticks give ".2500000",
        // then ".25". The fraction is not zero here, so the trimming stops at a digit and leaves
        // the point in place.
        text += fmt::format(".{:07}", fraction);
        text.erase(text.find_last_not_of('0') + 1);
    }
    return text;
}
