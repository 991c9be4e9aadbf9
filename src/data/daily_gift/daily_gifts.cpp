/*
 * Counts login days and answers what each one earns and whether it has been claimed.
 * IsNewDailyReward moves the count on; the other login functions turn a running day into a place
 * in its page of seven or block of ten, then look up the gift or the mark. The count and marks
 * live in the player's progress, the dates in user properties.
 */
#include "data/daily_gift/daily_gifts.h"

#include "data/calendar/game_day.h"
#include "data/save/progress.h"
#include "data/save/user_properties.h"
#include "data/store/rows_by_field.h"

namespace DBHelper {
namespace {

constexpr int kPageDays = 7;
constexpr int kBlockDays = 10;
constexpr int kDaysBetweenChests = 2;

// From 1 to `length`.
int DayInCycle(int totalDay, int length) {
    // Day 14 of a length of 7 is 7, not 0, because the calendars' rows count from 1.
    return totalDay % length == 0 ? length : totalDay % length;
}

int DaysBeforeCycle(int totalDay, int length) {
    // Taking 1 off first keeps a cycle's last day inside it: with a length of 7, day 14 gives 7
    // and day 15 gives 14.
    return (totalDay - 1) / length * length;
}

Shared<DBDailyGift> FindGift(std::string_view type, int day) {
    return GetFirstWhere<DBDailyGift>([&](const auto& row) { return row.type == type && row.day == day; });
}

}  // namespace

Rows<DBDailyGift> GetDailyGiftConfig(std::string_view type) {
    return GetListBy(&DBDailyGift::type, type);
}

Shared<DailyGiftData> GetPlayerDailyGift() {
    // A reference, so that the new record below lands in the progress itself.
    Shared<DailyGiftData>& gift = Progress().daily_gift;
    if (!gift) {
        gift = MakeShared<DailyGiftData>();
        gift->first_day = gift->last_day = GameDay::Today();
    }
    return gift;
}

bool IsNewDailyReward() {
    // Called only for its effect: the first check stores the start date.
    GetDailyRewardStartTime();
    // A further call on the same date stops here, before the count moves.
    if (GetDailyRewardLastTime().Date() == GameDay::Today()) return false;
    SetDailyRewardLastTime();

    const Shared<DBGameData> gameData = GetGameData();
    const int day = ++gameData->data->daily_reward_total_day;
    // The marks are kept by day of the week, so last page's would block this one's.
    if (day > kPageDays && GetDailyRewardDayInWeek(day) == 1) gameData->data->ResetDailyReward();
    SaveGameData(gameData);
    return true;
}

int GetCurrentDailyRewardDay() {
    return Progress().daily_reward_total_day;
}

int GetDailyRewardDayInWeek(int totalDay) {
    return DayInCycle(totalDay, kPageDays);
}

bool IsDailyRewardClaimed(int totalDay) {
    return Progress().listRewardedDailyReward.GetOr(GetDailyRewardDayInWeek(totalDay));
}

bool IsDailyRewardChestClaimed(int totalDay) {
    // Chest marks go by the running day itself, so day 12 doesn't clash with day 2.
    return Progress().listRewardedChest.GetOr(totalDay);
}

Shared<DBDailyGift> GetDBDailyRewardByDay(int totalDay) {
    return FindGift("daily", GetDailyRewardDayInWeek(totalDay));
}

Shared<DBDailyGift> GetDBDailyRewardChestByDay(int totalDay) {
    // Odd days have no chest. Day 12 takes the row for day 2, and day 20 the one for day 10.
    return totalDay % kDaysBetweenChests == 0 ? FindGift("chest", DayInCycle(totalDay, kBlockDays)) : nullptr;
}

bool HasDailyRewardUnclaimed() {
    const int today = GetCurrentDailyRewardDay();
    // On day 13 this looks at 12 alone, and the loop below at 8 to 13. Before any day is counted
    // both loops are empty.
    for (int day = DaysBeforeCycle(today, kBlockDays) + kDaysBetweenChests; day <= today; day += kDaysBetweenChests) {
        if (!IsDailyRewardChestClaimed(day)) return true;
    }
    for (int day = DaysBeforeCycle(today, kPageDays) + 1; day <= today; ++day) {
        if (!IsDailyRewardClaimed(day)) return true;
    }
    return false;
}

DateTime GetDailyRewardStartTime() {
    if (GetUserProperty(daily_reward_start_time).empty()) SetDailyRewardStartTime();
    return GameDay::Stored(daily_reward_start_time);
}

void SetDailyRewardStartTime() {
    GameDay::StoreToday(daily_reward_start_time);
}

DateTime GetDailyRewardLastTime() {
    return GameDay::Stored(daily_reward_last_time);
}

void SetDailyRewardLastTime() {
    GameDay::StoreToday(daily_reward_last_time);
}

}  // namespace DBHelper
