#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/text/language_category.h"

class DateTime;

// How the language shown writes what the game builds from numbers: the grouping of thousands, the decimal mark, the
// units of a time left, a level and the singular of a count. Each language gives them as terms of its own in
// assets/text/<language>/_/formats.json, so a new language needs no code; one that lacks a term writes it as English.
namespace LocaleFormat {

// "12,000" in English, "12.000" in Portuguese.
std::string Grouped(int64_t value);
// The language's decimal mark: "." or ",".
std::string_view DecimalMark();
// A number as players read it (StringUtils::ToText), with the language's decimal mark: "12.5", "12,5".
std::string Decimal(float value);
std::string Decimal(double value);
// With exactly `decimals` decimals: "0.50", "0,50".
std::string Fixed(double value, int decimals);
// With at most `decimals` decimals, none a trailing zero, and no "-0": "12.5", "40", "12,5".
std::string UpTo(double value, int decimals);

// Time left, in the language's units: "2d 3h", "5m", "2h5m", "0m7s", "1h0m5s" in English.
std::string Hours(int hours);
std::string DaysHours(int days, int hours);
std::string Minutes(int minutes);
std::string HoursMinutes(int hours, int minutes);
std::string MinutesSeconds(int minutes, int seconds);
std::string HoursMinutesSeconds(int hours, int minutes, int seconds);

// A day as the language writes it: "2026-06-16" in English, "16/06/2026" in Portuguese.
std::string Date(const DateTime& day);

// A level as the screens write it: "Lv. 5", "Lv. 5/20", and the tighter "Lv.5" and "Lv 5" of the small slots and
// locks, "Level 5" where there is room.
std::string Level(int level);
std::string LevelOf(int level, int levels);
std::string LevelTight(int level);
std::string LevelPlain(int level);
std::string LevelLong(int level);

// The text of `nameCode` that agrees with `count`: the term `nameCode` + "_one" when the count is one and the language
// has that term, else the term itself, else `defaultValue`.
std::string Counted(std::string_view nameCode, int64_t count, std::string_view defaultValue, LanguageCategory category);

}  // namespace LocaleFormat
