/*
 * Compares the stored moment of the last start with today's date and, on a change, stamps the new
 * start before it clears the hires used and saves.
 */
#include "shop/hire_hero/hire_hero_utils.h"

#include "data/config/config_values.h"
#include "data/save/db_user_property.h"
#include "data/save/game_data.h"
#include "data/save/user_properties.h"
#include "foundation/time/my_time_manager.h"

namespace HireHeroUtils {

namespace {

constexpr char kStoredFormat[] = "%m/%d/%Y %H:%M:%S";
constexpr int kDaysWhenNeverStarted = 5;

}  // namespace

bool CheckHireHeroTime() {
    const DateTime now = MyTimeManager::Now();
    // Dates are compared for inequality, so a clock set back by a day also starts a new day.
    if (now.Date() == GetHireHeroTime().Date()) return false;
    SetHireHeroTime();
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    gameData->data->ResetHireHero();
    DBHelper::SaveGameData(gameData);
    return true;
}

DateTime GetHireHeroTime() {
    const std::string stored = DBHelper::GetUserProperty(hire_hero_time);
    // Text that does not parse gives a date that cannot equal today's, so the first check starts a
    // day.
    return DateTime::TryParse(stored).value_or(MyTimeManager::Now().Date().AddDays(-kDaysWhenNeverStarted));
}

void SetHireHeroTime() {
    DBHelper::SetUserProperty(hire_hero_time, MyTimeManager::Now().ToString(kStoredFormat));
}

int GetDailyHireHeroTime() {
    return DBHelper::GetConfigInt("hire_hero_daily_play", 3);
}

}  // namespace HireHeroUtils
