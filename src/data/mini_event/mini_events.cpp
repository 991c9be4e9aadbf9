/*
 * Answers questions about the mini events' rows and about the player's progress in them. The name
 * code ties the parts together: it finds the rows, the window in mini_event_time and the saved
 * progress. Whether a window is open is left to MiniEventUtils, which also records and saves a
 * login. The setters here change the loaded save without writing it.
 */
#include "data/mini_event/mini_events.h"

#include "data/calendar/game_day.h"
#include "data/mini_event/mini_event_utils.h"
#include "data/save/progress.h"
#include "data/shop/shop.h"
#include "data/store/rows_by_field.h"

using MiniEventUtils::GetMiniEventNameCode;

namespace DBHelper {

Shared<DBMiniEventConfig> GetMiniEventConfigByNameCode(std::string_view eventName) {
    return GetFirstBy(&DBMiniEventConfig::mini_event_name_code, eventName);
}

Rows<DBMiniEventReward> GetListMiniEventRewards(std::string_view eventName) {
    return GetListBy(&DBMiniEventReward::mini_event_name_code, eventName);
}

Rows<DBMiniEventReward> GetListWhackAMoleSmashRewards() {
    Rows<DBMiniEventReward> rows = GetListMiniEventRewards(GetMiniEventNameCode(MiniEventType::WhackAMole));
    const std::string category = EnumName(MiniEventRewardCategory::WhackAMoleSmashPoint);
    // Categories are stored as text, so they are compared with the enumerator's name. The erase
    // works on this call's own list.
    std::erase_if(rows, [&](const auto& row) { return row->category != category; });
    return rows;
}

Rows<DBMiniEventMonopolySpin> GetListMonopolySpins() {
    return GetList<DBMiniEventMonopolySpin>();
}

Rows<DBMiniEventWhackAMoleHole> GetListMoleHoles() {
    return GetList<DBMiniEventWhackAMoleHole>();
}

std::vector<Shared<DBShopItem>> GetListMiniEventOffer(MiniEventType type) {
    // The shop category is built from the enumerator's name, so WhackAMole looks for
    // "WhackAMoleOffers"; renaming one side alone leaves the list empty.
    return GetListShopItemsByCategory(EnumName(type) + "Offers");
}

Shared<MiniEventData> GetMiniEventData(const std::string& eventName) {
    const Shared<DBGameData> gameData = GetGameData();
    return gameData ? gameData->data->mini_event_data.GetOr(eventName) : nullptr;
}

int GetCurrentMiniEventDay(MiniEventType type) {
    const MiniEventWindow* window = Progress().mini_event_time.Find(GetMiniEventNameCode(type));
    // Counts dates and not spans of 24 hours: a window opened late on the 5th is on day 2 as soon
    // as the game's date is the 6th. The count goes on after the window closes, so it doesn't tell
    // whether the event runs.
    return window ? (GameDay::Today() - window->Start().Date()).Days() + 1 : 0;
}

bool CheckDailyLoginMiniEvent(MiniEventType type) {
    if (!MiniEventUtils::CheckMiniEventAvailable(type)) return false;
    const Shared<MiniEventData> progress = GetMiniEventData(GetMiniEventNameCode(type));
    const int day = GetCurrentMiniEventDay(type);
    // With a last login on day 3, day 3 is refused and day 4 is recorded. A day below the last
    // one, as after a clock set back, is refused too.
    if (!progress || progress->last_day_login >= day) return false;
    MiniEventUtils::RecordLoginMiniEvent(type, day);
    return true;
}

double GetMiniEventSpinTimeRemainInSeconds() {
    return GameDay::SecondsLeft();
}

// Each event keeps its score in its own record: spins for Monopoly, moles for WhackAMole. A
// missing record or another type scores 0.
int GetPlayerMiniEventRewardPoint(MiniEventType type) {
    const Shared<DBUserProperty> save = GetGameData()->data;
    if (type == MiniEventType::Monopoly && save->mini_event_monopoly_data) {
        return save->mini_event_monopoly_data->current_cumulative_spins;
    }
    if (type == MiniEventType::WhackAMole && save->mini_event_whackamole_data) {
        return save->mini_event_whackamole_data->total_mole_kill;
    }
    return 0;
}

bool IsMiniEventRewardChestClaim(MiniEventType type, int chestId) {
    const Shared<MiniEventData> progress = GetMiniEventData(GetMiniEventNameCode(type));
    return progress && progress->reward_progress_claim.GetOr(chestId);
}

void SetMiniEventRewardChestClaim(MiniEventType type, int chestId, bool isClaim) {
    const Shared<MiniEventData> progress = GetMiniEventData(GetMiniEventNameCode(type));
    // Progress can outlast its window, so finding it isn't enough to allow a change.
    if (progress && MiniEventUtils::CheckMiniEventAvailable(type)) progress->reward_progress_claim[chestId] = isClaim;
}

int GetMiniEventOfferBuyCount(const std::string& eventName, const std::string& shopNameCode) {
    const Shared<MiniEventData> progress = GetMiniEventData(eventName);
    return progress ? progress->offer_buy_count.GetOr(shopNameCode) : 0;
}

void SetMiniEventOfferBuyCount(const std::string& eventName, const std::string& shopNameCode, int value) {
    // The value replaces the count, so a caller that adds a purchase passes the old count plus
    // one. No open window is needed here.
    if (const Shared<MiniEventData> progress = GetMiniEventData(eventName))
        progress->offer_buy_count[shopNameCode] = value;
}

}  // namespace DBHelper
