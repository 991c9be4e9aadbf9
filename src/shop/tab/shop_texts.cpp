#include "shop/tab/shop_texts.h"

#include "foundation/text/language_utils.h"
#include "foundation/util/string_utils.h"
#include "foundation/util/time_utils.h"

namespace ShopTexts {

std::string Thousands(int64_t value) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<size_t>(at), ",");
    return value < 0 ? "-" + digits : digits;
}

std::string Plain(float price) {
    return StringUtils::ToText(price);
}

std::string Name(std::string_view nameCode) {
    return LanguageUtils::GetLocalizeShort(nameCode, LanguageCategory::Shop);
}

std::string Description(std::string_view nameCode) {
    return LanguageUtils::GetLocalizeShort(std::string(nameCode) + "_desc", LanguageCategory::Shop);
}

std::string FreeIn(int minutes) {
    return LanguageUtils::GetLocalizeString("free_in", "Free in ", LanguageCategory::Shop) +
           MyUtils::FormatTimeDayOrHour(minutes);
}

}  // namespace ShopTexts
