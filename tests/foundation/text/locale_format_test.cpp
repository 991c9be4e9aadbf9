/*
 * Compares the texts that the number, time, date, level and count helpers give in English with the
 * ones they give in Portuguese. One table of rows holds a callable and the two expected texts, and
 * the test walks it twice, switching the language in between. The helpers get no language as an
 * argument, so their result hangs on the state of the shared Translations service.
 */
#include "foundation/text/locale_format.h"

#include "engine/core/services.h"
#include "engine/time/date_time.h"
#include "foundation/text/number_format.h"
#include "foundation/util/time_utils.h"
#include "foundation/widgets/value_round.h"
#include "platform/translations.h"
#include "support/engine_test.h"

namespace {

class LocaleFormatTest : public EngineTest {};

// Each row: what the game writes, in English and in Portuguese.
TEST_F(LocaleFormatTest, NumbersAndTimesAreWrittenAsEachLanguageReadsThem) {
    struct Row {
        const char* what;
        // A callable and not a finished string, because the same row must be formatted again after
        // the language has changed.
        std::function<std::string()> format;
        const char* english;
        const char* portuguese;
    };
    // The time rows split a total into units: 51 hours are 2 * 24 + 3, 125 minutes are 2 * 60 + 5,
    // 3605 seconds are 3600 + 0 * 60 + 5, and 1440 minutes make one day with its 0h still written.
    // INT64_MIN is a case of its own since its positive counterpart does not fit in 64 signed
    // bits, so it cannot simply be negated before its digits are grouped.
    const Row rows[] = {
        {"thousands", [] { return LocaleFormat::Grouped(1234567); }, "1,234,567", "1.234.567"},
        {"below a thousand", [] { return LocaleFormat::Grouped(999); }, "999", "999"},
        {"negative", [] { return LocaleFormat::Grouped(-1000); }, "-1,000", "-1.000"},
        {"lowest", [] { return LocaleFormat::Grouped(INT64_MIN); }, "-9,223,372,036,854,775,808",
         "-9.223.372.036.854.775.808"},
        {"decimal", [] { return LocaleFormat::Decimal(12.5f); }, "12.5", "12,5"},
        {"whole", [] { return LocaleFormat::Decimal(30.0); }, "30", "30"},
        {"fixed decimals", [] { return LocaleFormat::Fixed(0.5, 2); }, "0.50", "0,50"},
        {"at most three decimals", [] { return LocaleFormat::UpTo(12.5, 3); }, "12.5", "12,5"},
        {"no decimals left", [] { return LocaleFormat::UpTo(40.0004, 3); }, "40", "40"},
        {"no negative zero", [] { return LocaleFormat::UpTo(-0.0001, 3); }, "0", "0"},
        {"percent", [] { return FloatValueRound::percentValue(0.125f); }, "12.5%", "12,5%"},
        {"short number", [] { return NumberHelper::FormatNumber(1234, false); }, "1.23 K", "1,23 K"},
        {"hours", [] { return MyUtils::FormatTimeHours(5); }, "5h", "5h"},
        {"days and hours", [] { return MyUtils::FormatTimeHours(51); }, "2d 3h", "2d 3h"},
        {"minutes", [] { return MyUtils::FormatTimeMinutes(5); }, "5m", "5min"},
        {"hours and minutes", [] { return MyUtils::FormatTimeMinutes(125); }, "2h5m", "2h5min"},
        {"seconds", [] { return MyUtils::FormatTimeSeconds(7); }, "0m7s", "0min7s"},
        {"hours to seconds", [] { return MyUtils::FormatTimeSeconds(3605); }, "1h0m5s", "1h0min5s"},
        {"a day left", [] { return MyUtils::FormatTimeDayOrHour(1440); }, "1d 0h", "1d 0h"},
        {"date", [] { return LocaleFormat::Date(DateTime(2026, 6, 1, 9, 30)); }, "2026-06-01", "01/06/2026"},
        {"level", [] { return LocaleFormat::Level(5); }, "Lv. 5", "Nv. 5"},
        {"level of levels", [] { return LocaleFormat::LevelOf(5, 20); }, "Lv. 5/20", "Nv. 5/20"},
        {"level in full", [] { return LocaleFormat::LevelLong(5); }, "Level 5", "Nível 5"},
        {"one day", [] { return LocaleFormat::Counted("time_left_day_clone", 1, "", LanguageCategory::Common); },
         "{x}d left", "Falta {x} dia"},
        {"two days", [] { return LocaleFormat::Counted("time_left_day_clone", 2, "", LanguageCategory::Common); },
         "{x}d left", "Faltam {x} dias"},
        {"no day", [] { return LocaleFormat::Counted("time_left_day_clone", 0, "", LanguageCategory::Common); },
         "{x}d left", "Faltam {x} dias"},
        {"a quest's goal of one",
         [] {
             // The count only picks the wording: {0} is still in the expected text, so the number
             // has to be filled in afterwards. In the day rows above, Portuguese takes the
             // singular "Falta" for 1 and the plural "Faltam" for 0 and 2.
             return LocaleFormat::Counted("season_event_daily_quest_desc_QuickPatrol", 1, "",
                                          LanguageCategory::SeasonEvent);
         },
         "Go on {0} quick patrol", "Faça {0} patrulha rápida"},
    };
    for (const Row& row : rows) EXPECT_EQ(row.format(), row.english) << row.what;
    // An assertion, as a failed switch would leave English active and make the rows below fail for
    // the wrong reason.
    ASSERT_TRUE(Services::Get<Translations>().SetLanguage("pt"));
    for (const Row& row : rows) EXPECT_EQ(row.format(), row.portuguese) << row.what;
}

}  // namespace
