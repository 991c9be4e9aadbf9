/*
 * Looks up the stat's name under a key such as main_stat_hp, hands the stat itself over as
 * default, and capitalises the result.
 */
#include "loadout/equipment/main_stat_name.h"

#include <fmt/format.h>

#include "foundation/text/language_utils.h"
#include "foundation/util/string_utils.h"

std::string MainStatName(std::string_view stat) {
    return StringUtils::ToUpper(
        LanguageUtils::GetLocalizeString(fmt::format("main_stat_{}", stat), stat, LanguageCategory::Default));
}
