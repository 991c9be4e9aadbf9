/*
 * Reads the tables behind ad rewards and works out what an ad pays, growing with the player's
 * world. The daily ladder rests on one stored day: IsNewDailyAdRewards compares it with today and,
 * when they differ, renews both the day and the player's progress.
 */
#include "data/ad_rewards/ad_rewards.h"

#include "data/ad_rewards/data_ad_rewards.h"
#include "data/ad_rewards/db_ad_rewards.h"
#include "data/calendar/game_day.h"
#include "data/save/db_user_property.h"
#include "data/save/game_data.h"
#include "data/save/user_properties.h"
#include "data/store/db_service.h"
#include "data/store/tables.h"
#include "engine/core/math.h"

int DBAdBoost::GetValue(int worldId) const {
    if (e_worlds.empty()) return 0;
    // Worlds count from 1 and the list from 0: for values 5, 8 and 12, world 2 gives 8 and world 7
    // gives 12.
    return worldId >= 1 && worldId <= std::ssize(e_worlds) ? e_worlds[worldId - 1] : e_worlds.back();
}

int DBAdRewards::GetAmount(int bestWorld) const {
    if (rewards.empty()) return 1;
    const float growth = (data ? data->bonus_by_chapter : 0) * static_cast<float>(bestWorld - 1);
    // A bonus of 0.25, best world 3 and an amount of 5 give 1.5 x 5 = 7.5, rounded down to 7; the
    // result never falls below 1.
    return std::max(1, FloorToInt((growth + 1) * static_cast<float>(rewards.front().amount)));
}

namespace DBHelper {

Rows<DBAdBoost> GetListAdBoost() {
    return GetList<DBAdBoost>();
}

Shared<DBAdBoost> GetAdBoost(std::string_view nameCode) {
    return FindItem<DBAdBoost>(nameCode);
}

Rows<DBWatchAdReward> GetListWatchAdReward() {
    return DBService::getInstance().GetListWatchAdReward();
}

Shared<DBWatchAdReward> GetWatchAdReward(std::string_view location) {
    return DBService::getInstance().GetWatchAdReward(location);
}

Rows<DBMediation> GetListMediation() {
    return GetList<DBMediation>();
}

Shared<DBMediation> GetMediation(std::string_view placement) {
    return FindItem<DBMediation>(placement);
}

bool IsNewDailyAdRewards() {
    if (GetAdRewardsLastDay().Date() == GameDay::Today()) return false;
    // Once today is stored, a further call on the same day stops at the check above and leaves the
    // progress alone.
    SetAdRewardsLastTime();
    const Shared<DBGameData> gameData = GetGameData();
    *gameData->data->GetAdRewards() = {};
    SaveGameData(gameData);
    return true;
}

DateTime GetAdRewardsLastDay() {
    return GameDay::Stored(ad_rewards_last_day);
}

void SetAdRewardsLastTime() {
    GameDay::StoreToday(ad_rewards_last_day);
}

double GetAdRewardsTimeRemainInSeconds() {
    return GameDay::SecondsLeft();
}

}  // namespace DBHelper
