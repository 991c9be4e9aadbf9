/*
 * Works out the current game day and keeps one date per feature in the user properties, so that a
 * feature can tell when a new day has begun.
 */
#include "data/calendar/game_day.h"

#include "data/save/user_properties.h"
#include "foundation/time/my_time_manager.h"

namespace GameDay {

DateTime Today() {
    return MyTimeManager::Now().Date();
}

double SecondsLeft() {
    const DateTime now = MyTimeManager::Now();
    return (now.Date().AddDays(1) - now).TotalSeconds();
}

DateTime Stored(const std::string& key, int daysAgoWhenUnset) {
    // A stored text that cannot be read counts as unset.
    return DateTime::TryParse(DBHelper::GetUserProperty(key)).value_or(Today().AddDays(-daysAgoWhenUnset));
}

void StoreToday(const std::string& key) {
    DBHelper::SetUserProperty(key, Today().ToString("%m/%d/%Y %H:%M:%S"));
}

bool CheckNewDay(const std::string& key) {
    // An earlier date also counts as new, so setting the clock back triggers a fresh day too.
    // Storing today before answering makes a second call that day return false.
    if (Stored(key).Date() == Today()) return false;
    StoreToday(key);
    return true;
}

}  // namespace GameDay
