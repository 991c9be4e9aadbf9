#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/shared.h"
#include "engine/time/date_time.h"

struct DBShopItem;

// When a conditional shop row (an offer) appears and ends: its start and end conditions, read according to its
// `cond_type`, and its time window. Every offer screen counts down with the same window arithmetic.
namespace ShopOfferUtils {

// Searched in this order, so that ">=" is never read as ">".
inline constexpr std::array<std::string_view, 5> compare_op = {">=", "<=", ">", "<", "="};

// False for an operator that is none of compare_op.
bool Compare(float a, float b, std::string_view op);

// The player's recorded spending against a text such as ">=4.99"; false without an operator.
bool CheckSpend(std::string_view condition);

// The pairs hold while the start holds and the end does not; an empty text holds at the start and never ends.
bool CheckSpend(std::string_view a_cond, std::string_view e_cond);
// An empty start never holds here, since no achievement has an empty id.
bool CheckAchievement(const std::string& a_cond, const std::string& e_cond);
// "Lvl5" to "Lvl10": the player levels 5 to 10.
bool CheckLevelAccount(std::string_view a_cond, std::string_view e_cond);
// "Chap2" to "Chap4": the best story world.
bool CheckBestChapter(std::string_view a_cond, std::string_view e_cond);
// "Chap3:2": stuck at world 3 after two losses there; it ends at "LvlN" or once the best world reaches "ChapM:".
bool CheckLoseChapter(std::string_view a_cond, std::string_view e_cond);

struct LevelHeroCondition {
    std::string word;
    std::string hero_name_code;
    int level = 0;
    std::string op;
};
// "hero_Knight>=10". Empty texts when the text before the operator has no underscore, or there is no operator.
LevelHeroCondition ParseLevelHero(std::string_view condition);
// Unlike the other pairs, an empty or unreadable end never holds.
bool CheckLevelHero(std::string_view a_cond, std::string_view e_cond);

// Whether the row's window is open on the device's clock. The first time that it qualifies without a fixed start,
// the window starts now (stored with the next save of the game data).
bool CheckTimeAvail(bool passCondition, const DBShopItem& row, const std::string& fuseItemKey);

struct TimeOffer {
    bool hasStart = false;
    bool open = false;
    DateTime start;  // of the current cycle
    DateTime end;
};
// The arithmetic of every offer window: open for `duration` minutes from `start`, again every `repeat` minutes when
// that is above 0. A start that lies ahead counts as a window that is open already.
TimeOffer WindowAt(DateTime start, DateTime now, int duration, int repeat);
// The same window, read only.
TimeOffer GetTimeOffer(const DBShopItem& row, const std::string& fuseItemKey, DateTime now);
// What the countdowns read: empty while shut, else "time_remain: " (unless `timeOnly`) and the time to its end.
std::string TimeRemainText(const TimeOffer& window, DateTime now, bool timeOnly = false);
// Seconds until the window closes, or -1 while it is shut.
double GetOfferTimeRemain(const DBShopItem& row, DateTime now);

// The home offers that may show now, in catalogue order.
std::vector<Shared<DBShopItem>> GetHomeMenuOffer();

// Whether the row's loot table holds hero shards, or skins.
bool IsHeroOffer(const DBShopItem& row);
bool IsSkinOffer(const DBShopItem& row);

}  // namespace ShopOfferUtils
