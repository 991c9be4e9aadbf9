#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/mini_event/db_mini_event.h"
#include "data/mini_event/mini_event_data.h"

struct DBShopItem;

// The mini events' rows, days, score chests and offers. An event is addressed by its type or by its name code, such as
// "mini_event_monopoly". For one that was never opened, questions answer 0 or false and changes do nothing. The tokens
// are in event_currency.h.
namespace DBHelper {

Shared<DBMiniEventConfig> GetMiniEventConfigByNameCode(std::string_view eventName);
std::vector<Shared<DBMiniEventReward>> GetListMiniEventRewards(std::string_view eventName);
std::vector<Shared<DBMiniEventReward>> GetListWhackAMoleSmashRewards();
std::vector<Shared<DBMiniEventMonopolySpin>> GetListMonopolySpins();
std::vector<Shared<DBMiniEventWhackAMoleHole>> GetListMoleHoles();
std::vector<Shared<DBShopItem>> GetListMiniEventOffer(MiniEventType type);

// The progress of the event's current or last window, or none.
Shared<MiniEventData> GetMiniEventData(const std::string& eventName);

// 1 on the date on which the window opened.
int GetCurrentMiniEventDay(MiniEventType type);
// Records the login of a running event once a day, which renews its plays and quests. True when it did.
bool CheckDailyLoginMiniEvent(MiniEventType type);
// Until the day's plays renew.
double GetMiniEventSpinTimeRemainInSeconds();

// The score that the chests are measured against.
int GetPlayerMiniEventRewardPoint(MiniEventType type);
bool IsMiniEventRewardChestClaim(MiniEventType type, int chestId);
// Only while the event runs.
void SetMiniEventRewardChestClaim(MiniEventType type, int chestId, bool isClaim);

int GetMiniEventOfferBuyCount(const std::string& eventName, const std::string& shopNameCode);
void SetMiniEventOfferBuyCount(const std::string& eventName, const std::string& shopNameCode, int value);

}  // namespace DBHelper
