#pragma once

#include <string_view>
#include <vector>

#include "data/daily_gift/daily_gift_data.h"
#include "data/daily_gift/db_daily_gift.h"

// The two reward calendars. The weekly gift follows the date. The login reward counts only the days on which the player
// comes: these running days fill pages of seven, and every second one has a chest, in blocks of ten.
namespace DBHelper {

std::vector<Shared<DBDailyGift>> GetDailyGiftConfig(std::string_view type);
// The weekly gift's record; a first call starts it today, without saving.
Shared<DailyGiftData> GetPlayerDailyGift();

// On the first call of a date, counts one more running day, saves and answers true.
bool IsNewDailyReward();
int GetCurrentDailyRewardDay();
// 1 to 7.
int GetDailyRewardDayInWeek(int totalDay);
inline int GetCurrentDailyRewardDayInWeek() {
    return GetDailyRewardDayInWeek(GetCurrentDailyRewardDay());
}

// These take a running day.
bool IsDailyRewardClaimed(int totalDay);
bool IsDailyRewardChestClaimed(int totalDay);
Shared<DBDailyGift> GetDBDailyRewardByDay(int totalDay);
Shared<DBDailyGift> GetDBDailyRewardChestByDay(int totalDay);
// Looks only at the current page and block.
bool HasDailyRewardUnclaimed();

// The first check's date, which a first call stores.
DateTime GetDailyRewardStartTime();
void SetDailyRewardStartTime();
// The last counted date.
DateTime GetDailyRewardLastTime();
void SetDailyRewardLastTime();

}  // namespace DBHelper
