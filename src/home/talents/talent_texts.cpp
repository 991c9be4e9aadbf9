/*
 * Turns a talent's stat and code into the text that the talent screens show.
 */
#include "home/talents/talent_texts.h"

#include "data/catalogue/heroes/db_stat.h"
#include "foundation/text/language_utils.h"
#include "foundation/text/locale_format.h"

namespace TalentTexts {

bool IsPercent(const DBStat& stat) {
    return stat.op == "percent";
}

std::string StatValue(float value, bool percent) {
    // Scaled before it is formatted, so the three decimals apply to the percentage: 0.015 becomes
    // 1.5 and reads "1.5%", while a plain 12 stays "12".
    const std::string text = LocaleFormat::UpTo(percent ? value * 100 : value, 3);
    return percent ? text + "%" : text;
}

std::string StatValue(const DBStat& stat) {
    return StatValue(stat.value, IsPercent(stat));
}

std::string Name(const std::string& nameCode) {
    return LanguageUtils::GetLocalizeString(nameCode, nameCode, LanguageCategory::Talent);
}

}  // namespace TalentTexts
