/*
 * Writes numbers, times left, dates and levels by patterns that the language shown supplies. Term
 * looks up a pattern and falls back to the English one given in the call, Units fills a pattern
 * with whole numbers, and WithMark puts the language's decimal mark into a number already
 * formatted. Counted instead picks between two texts through LanguageUtils. Nothing is cached
 * here, so a pattern is looked up again at each call.
 */
#include "foundation/text/locale_format.h"

#include <fmt/core.h>

#include "engine/core/services.h"
#include "engine/time/date_time.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/string_utils.h"
#include "platform/translations.h"

namespace {

// The English form is the fallback, so that a language without its own still reads.
std::string_view Term(std::string_view term, std::string_view english) {
    // The result is a view that owns nothing, so a caller that keeps the text must copy it.
    const std::string_view text = Services::Get<Translations>().Find(term);
    return text.empty() ? english : text;
}

// The order of `values` is a contract with the translated terms: {0} takes the first, {1} the
// second. Swapping them here would swap the numbers in the languages' own patterns too.
std::string Units(std::string_view term, std::string_view english, std::initializer_list<int> values) {
    std::vector<std::string> texts;
    for (const int value : values) texts.push_back(std::to_string(value));
    return StringUtils::FormatTexts(Term(term, english), texts);
}

// ToText writes a point, and an exponent only past seven digits, where no mark is wanted either.
std::string WithMark(std::string text) {
    const std::string_view mark = LocaleFormat::DecimalMark();
    // A whole number such as "40" has no point and passes unchanged.
    if (const size_t point = text.find('.'); point != std::string::npos && mark != ".") text.replace(point, 1, mark);
    return text;
}

}  // namespace

namespace LocaleFormat {

std::string Grouped(int64_t value) {
    const std::string_view mark = Term("format_thousands", ",");
    // Through unsigned, so that the lowest value has a magnitude too.
    const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    const std::string digits = std::to_string(magnitude);
    std::string text = value < 0 ? "-" : "";
    for (size_t at = 0; at < digits.size(); ++at) {
        // A mark goes in where the digits still to come are a multiple of three: "12000" gets it
        // at index 2, with three left. Without `at > 0`, "123456" would begin with a mark.
        if (at > 0 && (digits.size() - at) % 3 == 0) text += mark;
        text += digits[at];
    }
    return text;
}

std::string_view DecimalMark() {
    return Term("format_decimal", ".");
}

std::string Decimal(float value) {
    return WithMark(StringUtils::ToText(value));
}

std::string Decimal(double value) {
    return WithMark(StringUtils::ToText(value));
}

// Rounds to `decimals`, which must not be negative, and groups no thousands.
std::string Fixed(double value, int decimals) {
    return WithMark(fmt::format("{:.{}f}", value, decimals));
}

std::string UpTo(double value, int decimals) {
    std::string text = fmt::format("{:.{}f}", value, decimals);
    // Without a point the zeros belong to the number: with no decimals, "40" must not become "4".
    // With two, "40.00" shrinks to "40." and then "40", and -0.001 goes from "-0.00" to "-0".
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    // The mark goes in last, because the trimming above looks for a point.
    return WithMark(text == "-0" ? "0" : text);
}

// Neither this nor the other time forms carry over: 90 minutes given to Minutes read "90m", so the
// caller splits the time first.
std::string Hours(int hours) {
    return Units("format_hours", "{0}h", {hours});
}

std::string DaysHours(int days, int hours) {
    return Units("format_days_hours", "{0}d {1}h", {days, hours});
}

std::string Minutes(int minutes) {
    return Units("format_minutes", "{0}m", {minutes});
}

std::string HoursMinutes(int hours, int minutes) {
    return Units("format_hours_minutes", "{0}h{1}m", {hours, minutes});
}

std::string MinutesSeconds(int minutes, int seconds) {
    return Units("format_minutes_seconds", "{0}m{1}s", {minutes, seconds});
}

std::string HoursMinutesSeconds(int hours, int minutes, int seconds) {
    return Units("format_hours_minutes_seconds", "{0}h{1}m{2}s", {hours, minutes, seconds});
}

std::string Date(const DateTime& day) {
    // A view need not end in a null character, so the pattern is copied into a string before it is
    // passed as a C string.
    return day.ToString(std::string(Term("format_date", "%Y-%m-%d")).c_str());
}

std::string Level(int level) {
    return Units("format_level", "Lv. {0}", {level});
}

std::string LevelOf(int level, int levels) {
    return Units("format_level_of", "Lv. {0}/{1}", {level, levels});
}

std::string LevelTight(int level) {
    return Units("format_level_tight", "Lv.{0}", {level});
}

std::string LevelPlain(int level) {
    return Units("format_level_plain", "Lv {0}", {level});
}

std::string LevelLong(int level) {
    return Units("format_level_long", "Level {0}", {level});
}

std::string Counted(std::string_view nameCode, int64_t count, std::string_view defaultValue,
                    LanguageCategory category) {
    if (count == 1) {
        // The empty default reveals a missing singular, and the plain term is then used. The count
        // selects the text but is not written into it.
        std::string one = LanguageUtils::GetLocalizeString(fmt::format("{}_one", nameCode), "", category);
        if (!one.empty()) return one;
    }
    return LanguageUtils::GetLocalizeString(nameCode, defaultValue, category);
}

}  // namespace LocaleFormat
