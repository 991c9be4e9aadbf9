/*
 * Looks up achievement rows by id, by family or by the variable that feeds them; one variable may
 * feed several rows, so reports must go through the whole list.
 */
#include "data/quests/achievements.h"

#include "data/store/rows_by_field.h"

namespace DBHelper {

Shared<DBAchievement> GetAchievement(const std::string& achievementId) {
    return FindItem<DBAchievement>(achievementId);
}

Rows<DBAchievement> GetListAchievementByType(std::string_view type) {
    return GetListBy(&DBAchievement::type, type);
}

Rows<DBAchievement> GetListAchievementByVariable(std::string_view variable) {
    return GetListBy(&DBAchievement::variable, variable);
}

}  // namespace DBHelper
