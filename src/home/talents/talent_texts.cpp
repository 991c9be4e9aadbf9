#include "home/talents/talent_texts.h"

#include <fmt/format.h>

#include "data/catalogue/heroes/db_stat.h"
#include "foundation/text/language_utils.h"

namespace TalentTexts {

bool IsPercent(const DBStat& stat) {
    return stat.op == "percent";
}

std::string StatValue(float value, bool percent) {
    std::string text = fmt::format("{:.3f}", percent ? value * 100 : value);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    if (text == "-0") text = "0";
    return percent ? text + "%" : text;
}

std::string StatValue(const DBStat& stat) {
    return StatValue(stat.value, IsPercent(stat));
}

std::string Name(const std::string& nameCode) {
    return LanguageUtils::GetLocalizeString(nameCode, nameCode, LanguageCategory::Talent);
}

}  // namespace TalentTexts
