#include "progression/quests/weekly_quest_utils.h"

#include "app/time/my_time_manager.h"
#include "data/save/user_data.h"

// TODO(progression): start each cycle, count the week's actions, and claim.
namespace WeeklyQuestUtils {

DateTime GetActiveDay() {
    return DateTime::TryParse(UserData::GetDataString("weekly_quest_active"))
        .value_or(MyTimeManager::Now().Date().AddDays(-10));
}

}  // namespace WeeklyQuestUtils
