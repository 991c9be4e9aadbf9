/*
 * Answers how many plays of the gold mine and the boss raid are left or taken today, and refills
 * them once per date. The save holds the plays left, so the starts are worked out by subtracting
 * them from the configured allowance. Both events share CheckNewDay, which differs only in the
 * date's key and the reset method.
 */
#include "rules/runs/daily_mode_utils.h"

#include <algorithm>

#include "data/calendar/game_day.h"
#include "data/save/progress.h"

namespace {

// An unset date reads as five days ago, which is never today, so the first look refills.
constexpr int kDaysAgoWhenUnset = 5;

// Null until a save is loaded; the readers below turn that into false or 0.
const DBUserProperty* Stored() {
    const auto gameData = DBHelper::GetGameData();
    return gameData ? gameData->data.Get() : nullptr;
}

// A refill on the first look of a new date; `reset` gives the event's plays back.
bool CheckNewDay(const char* key, void (DBUserProperty::*reset)()) {
    if (!DBHelper::GetGameData()) return false;
    // Compares dates without the time of day, so a second look on the same date changes nothing
    // and returns false.
    if (GameDay::Stored(key, kDaysAgoWhenUnset).Date() == GameDay::Today()) return false;
    GameDay::StoreToday(key);
    (DBHelper::Progress().*reset)();
    // The new date and the plays given back are both in place before this save.
    DBHelper::SaveProgress();
    return true;
}

}  // namespace

namespace GoldMineUtils {

bool CanPlayGoldMine() {
    const DBUserProperty* progress = Stored();
    return progress && progress->gold_mine_play_time > 0;
}

int GetGoldMineStartCountByType(DailyEventRunType type) {
    const DBUserProperty* progress = Stored();
    if (!progress) return 0;
    switch (type) {
        case DailyEventRunType::Free:
            // With 3 plays a day and 1 left this gives 2. The floor of 0 covers more plays left
            // than the allowance.
            return std::max(0, GetDailyGoldMinePlay() - progress->gold_mine_play_time);
        case DailyEventRunType::Ad:
            return std::max(0, GetDailyGoldMineAdPlay() - progress->gold_mine_play_ad_time);
        case DailyEventRunType::Ruby:
            return 0;
    }
    return 0;
}

double GetGoldMineTimeLeft() {
    return GameDay::SecondsLeft();
}

DateTime GetGoldMineTime() {
    return GameDay::Stored(gold_mine_time, kDaysAgoWhenUnset);
}

void SetGoldMineTime() {
    GameDay::StoreToday(gold_mine_time);
}

bool CheckGoldMineTime() {
    return CheckNewDay(gold_mine_time, &DBUserProperty::ResetGoldMine);
}

}  // namespace GoldMineUtils

namespace BossRaidUtils {

bool IsFreePlay() {
    const DBUserProperty* progress = Stored();
    return progress && progress->boss_raid_play_time == GetDailyBossRaidPlay();
}

int GetBossRaidStartCountByType(DailyEventRunType type) {
    const DBUserProperty* progress = Stored();
    if (!progress) return 0;
    const int daily = GetDailyBossRaidPlay();
    const int left = progress->boss_raid_play_time;
    // One of the plays taken is the free one, whichever number is left. With 3 a day and 1 left,
    // Free gives 1 and Ruby 3 - 1 - 1 = 1; with all 3 left both give 0.
    const int freeTaken = left != daily ? 1 : 0;
    switch (type) {
        case DailyEventRunType::Free:
            return freeTaken;
        case DailyEventRunType::Ruby:
            return std::max(0, daily - left - freeTaken);
        case DailyEventRunType::Ad:
            return std::max(0, GetDailyBossRaidAdPlay() - progress->boss_raid_ad_play_time);
    }
    return 0;
}

double GetBossRaidTimeLeft() {
    return GameDay::SecondsLeft();
}

DateTime GetBossRaidTime() {
    return GameDay::Stored(boss_raid_time, kDaysAgoWhenUnset);
}

void SetBossRaidTime() {
    GameDay::StoreToday(boss_raid_time);
}

bool CheckBossRaidTime() {
    return CheckNewDay(boss_raid_time, &DBUserProperty::ResetBossRaid);
}

}  // namespace BossRaidUtils
