#pragma once

#include <string_view>
#include <vector>

#include "data/season_event/db_season_event_item.h"
#include "data/season_event/db_season_spin.h"
#include "data/season_event/season_event_config_model.h"
#include "data/season_event/season_event_data.h"

// The season event: which one runs, which day of it this is, and its prizes. Its currencies are in event_currency.h.
namespace DBHelper {

// The running event, built anew: the first row that has not ended, or the last. None when there is no row.
Shared<SeasonEventConfigModel> GetSeasonEventInfo();
// Not normalised.
Shared<SeasonEventConfigModel> GetSeasonEventInfo(const DBSeasonEventConfig& row);
// Empty without an event.
std::string GetRunningSeasonEventCode();
Shared<SeasonEventData> ResetSeasonEventData();

std::vector<Shared<DBSeasonEventItem>> GetDBSeasonEventItem();
std::vector<Shared<DBSeasonEventItem>> GetDBSeasonEventItem(std::string_view eventCode);
std::vector<Shared<DBSeasonEventItem>> GetDBSeasonEventItem(std::string_view eventCode, SeasonEventItemType type);
// One of the items by weight: the first whose running sum of weights is above a number drawn from 0 to the total, both
// ends included. None when no sum is above it, so an item of weight 0 is never drawn.
Shared<DBSeasonEventItem> DrawSeasonEventItem(const std::vector<Shared<DBSeasonEventItem>>& items);

// 1 on the day it starts; 0 without an event.
int GetCurrentSeasonEventDay();
// True when the event has reached a day whose login was not recorded. Recording it renews the day's spins and quests.
bool CheckDailyLoginSeasonEvent();
int GetSeasonEventLoginDays();
// Until the daily spins renew.
double GetSeasonEventSpinTimeRemainInSeconds();
// Negative once it is over; 0 without an event.
double GetSeasonEventTimeRemainInSeconds();
// Whether the player has a token and may still spin today.
bool HasSeasonEventSpinToken();

std::vector<Shared<DBSeasonEventReward>> GetListSeasonEventRewards(int type);
std::vector<Shared<DBSeasonSpinPrice>> GetListSpinPrice();
std::vector<Shared<DBSeasonSpinItem>> GetListSpinItem();
std::vector<Shared<DBSeasonSpinItem>> GetListSpinItem(int level);

}  // namespace DBHelper
