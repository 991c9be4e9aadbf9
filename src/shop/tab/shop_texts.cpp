/*
 * Builds the shop's display texts by passing numbers to the formatters and name codes to the
 * localisation lookup, and keeps no state.
 */
#include "shop/tab/shop_texts.h"

#include "foundation/text/language_utils.h"
#include "foundation/text/locale_format.h"
#include "foundation/util/string_utils.h"
#include "foundation/util/time_utils.h"

namespace ShopTexts {

std::string Thousands(int64_t value) {
    return LocaleFormat::Grouped(value);
}

std::string Plain(float price) {
    return StringUtils::ToText(price);
}

std::string Name(std::string_view nameCode) {
    return LanguageUtils::GetLocalizeShort(nameCode, LanguageCategory::Shop);
}

// The description's key is the name code plus a suffix: "gold_1" looks up "gold_1_desc".
std::string Description(std::string_view nameCode) {
    return LanguageUtils::GetLocalizeShort(std::string(nameCode) + "_desc", LanguageCategory::Shop);
}

std::string ChestFreeIn(int minutes) {
    return LanguageUtils::GetLocalizeString("free_in", "Free in ", LanguageCategory::Shop) + ": " +
           MyUtils::FormatTimeDayOrHour(minutes);
}

// Unlike the chest's text, this one reads the Default category and adds no colon, so the two are
// translated separately.
std::string RowFreeIn(int minutes) {
    return LanguageUtils::GetLocalizeString("free_in", "Free in ", LanguageCategory::Default) +
           MyUtils::FormatTimeDayOrHour(minutes);
}

}  // namespace ShopTexts
