#pragma once

#include <vector>

#include "engine/core/shared.h"
#include "engine/reflect/enum.h"

struct DBSeasonEventShopItem;
struct DBShopItem;
struct SeasonEventConfigModel;
struct SeasonEventData;

// Knows whether the season event is coming, running or over, which of its offers and exchange items are still for
// sale, and what its battle allows today.
class SeasonEventManager {
public:
    GV_NESTED_ENUM(SeasonEventStats, ComingSoon, Available, End);

    // The one manager, its lists rebuilt on every call so that each caller sees them as they are now.
    static SeasonEventManager& getInstance();
    void LoadSeasonEventData();
    void Normalize() { LoadSeasonEventData(); }

    // ComingSoon until the clock has been checked against the server's.
    static SeasonEventStats CheckSeasonEvent();
    static bool CheckSeasonEventAvailable() { return CheckSeasonEvent() == SeasonEventStats::Available; }
    // The same on the device's clock when the server's is not known: the runs must know the season offline.
    static SeasonEventStats CheckSeasonEventWithoutInternet();
    static bool CheckSeasonEventAvailableWithoutInternet() {
        return CheckSeasonEventWithoutInternet() == SeasonEventStats::Available;
    }
    // From the show date to the end, while the feature is unlocked.
    static bool CanShowSeasonEventButton();
    // Some offer has been bought fewer times than it allows, counted over all seasons.
    static bool CheckSeasonOfferAvailable();

    // The event battles that a day brings.
    static int GetMaxDailyBattleChance();
    static int GetMaxDailyBattleAdChance();
    // Without a ticket price the battle has no daily limit.
    static int GetBattleChanceRemain();
    static bool CheckStaminaToPlayBattle();
    static bool ShouldShowNotiBattle();

    Shared<SeasonEventConfigModel> m_SeasonEventConfig;
    Shared<SeasonEventData> m_SeasonEventUserData;
    std::vector<Shared<DBShopItem>> m_ListLimitedOffers;
    std::vector<Shared<DBShopItem>> m_ListSpecialOffers;
    std::vector<Shared<DBSeasonEventShopItem>> m_ListExchangeItems;
};
