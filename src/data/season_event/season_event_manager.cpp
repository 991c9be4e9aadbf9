/*
 * Decides which state the season is in and collects what the player can still buy or play in it.
 * StateAt turns a time into a state, and the two public checks differ only in the clock they give
 * it. getInstance refreshes the single manager through LoadSeasonEventData, which reads the
 * progress, the config and the shop tables again. The battle checks are static and read the config
 * and the save directly, without using the manager's lists.
 */
#include "data/season_event/season_event_manager.h"

#include "data/config/config_values.h"
#include "data/config/game_config_manager.h"
#include "data/enums/game_feature.h"
#include "data/features/feature_gate.h"
#include "data/patrol/patrol.h"
#include "data/save/game_data.h"
#include "data/save/season_progress.h"
#include "data/season_event/season_event.h"
#include "data/season_event/season_event_config_model.h"
#include "data/season_event/season_event_data.h"
#include "data/season_event/season_event_utils.h"
#include "data/season_event/season_shop.h"
#include "data/shop/shop.h"
#include "data/shop/shop_item.h"
#include "foundation/time/my_time_manager.h"

namespace {

constexpr char kOffers[] = "SeasonEventOffers";
constexpr char kSpecialOffers[] = "SeasonEventSpecialOffers";

// The end date itself still belongs to the season, and a missing event reads as ComingSoon rather
// than End.
SeasonEventManager::SeasonEventStats StateAt(DateTime now) {
    SeasonEventUtils::GetSeasonEventUserData();  // Drops the progress of an earlier season.
    const Shared<SeasonEventConfigModel> event = SeasonEventUtils::GetSeasonEventConfigModel();
    if (!event || now < event->_StartDate) return SeasonEventManager::SeasonEventStats::ComingSoon;
    return now <= event->_EndDate ? SeasonEventManager::SeasonEventStats::Available
                                  : SeasonEventManager::SeasonEventStats::End;
}

// Neither an ad offer while ads pay nothing, nor one bought up to its limit this season.
bool IsOnSale(const DBShopItem& offer) {
    // An offer without data has a limit of 0, so the comparison below keeps it off sale.
    const int maxBuy = offer.data ? offer.data->max_buy : 0;
    if (offer.data && offer.data->price_unit == "ad" && !DBHelper::AdsMayReward()) return false;
    return DBHelper::GetSeasonEventOfferBuyCount(offer.name_code) < maxBuy;
}

}  // namespace

// Each call refills the same object, so references or iterators into its lists do not survive
// another call. Copy a list before running code that may call this again.
SeasonEventManager& SeasonEventManager::getInstance() {
    static SeasonEventManager manager;
    manager.LoadSeasonEventData();
    return manager;
}

void SeasonEventManager::LoadSeasonEventData() {
    m_SeasonEventUserData = DBHelper::GetSeasonEventData();
    m_SeasonEventConfig = DBHelper::GetSeasonEventInfo();
    // The lists are emptied before the early return, so that without an event none of the old
    // offers stay behind.
    m_ListLimitedOffers.clear();
    m_ListSpecialOffers.clear();
    m_ListExchangeItems.clear();
    if (!m_SeasonEventConfig) return;
    for (const auto& offer : DBHelper::GetListShopItemsByCategory(kOffers))
        if (IsOnSale(*offer)) m_ListLimitedOffers.push_back(offer);
    for (const auto& offer : DBHelper::GetListShopItemsByCategory(kSpecialOffers))
        if (IsOnSale(*offer) && m_SeasonEventConfig->HasSpecialOffer(*offer)) m_ListSpecialOffers.push_back(offer);
    m_ListExchangeItems = DBHelper::GetListSeasonEventShopConfigs(m_SeasonEventConfig->_EventCode);
}

SeasonEventManager::SeasonEventStats SeasonEventManager::CheckSeasonEvent() {
    const auto [synced, now] = MyTimeManager::GetTimeNow();
    if (!synced) {
        // Called for its effect alone: progress of an earlier season is dropped even while the
        // time is not confirmed.
        SeasonEventUtils::GetSeasonEventUserData();
        return SeasonEventStats::ComingSoon;
    }
    return StateAt(now);
}

SeasonEventManager::SeasonEventStats SeasonEventManager::CheckSeasonEventWithoutInternet() {
    return StateAt(MyTimeManager::Now());
}

// The show date may come before the start date, so the button can be visible while the state is
// still ComingSoon.
bool SeasonEventManager::CanShowSeasonEventButton() {
    if (!FeatureGate::IsUnlocked(GameFeature::SeasonEvent)) return false;
    const Shared<SeasonEventConfigModel> event = SeasonEventUtils::GetSeasonEventConfigModel();
    const DateTime now = MyTimeManager::Now();
    return event && event->_ShowDate <= now && now <= event->_EndDate;
}

bool SeasonEventManager::CheckSeasonOfferAvailable() {
    const auto offers = DBHelper::GetListShopItemsByCategory(kOffers);
    return std::ranges::any_of(offers, [](const auto& offer) {
        // An offer without data allows 0 purchases and so can't make this true.
        return DBHelper::GetShopBuy(offer->name_code) < (offer->data ? offer->data->max_buy : 0);
    });
}

int SeasonEventManager::GetMaxDailyBattleChance() {
    return DBHelper::GetConfigInt("season_event_daily_battle", 5);
}

int SeasonEventManager::GetMaxDailyBattleAdChance() {
    return DBHelper::GetConfigInt("season_event_daily_battle_ad", 5);
}

int SeasonEventManager::GetBattleChanceRemain() {
    const int most = GetMaxDailyBattleChance();
    // With the ticket price below 1, which is the default, battles played today are not
    // subtracted. With a price of 1, a maximum of 5 and 3 battles played, 2 remain; after 6 it is
    // 0, not -1.
    if (SeasonEventUtils::GetSeasonEventBattleTicketPrice() < 1) return most;
    return std::max(0, most - SeasonEventUtils::GetSeasonEventUserData()->today_play_battle);
}

// Unlimited stamina passes whatever the stored value is. Without a save or a stamina record the
// answer is no.
bool SeasonEventManager::CheckStaminaToPlayBattle() {
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->stamina) return false;
    return gameData->stamina->type == DBStamina::kUnlimited ||
           gameData->stamina->value >= GameConfigManager::getInstance().CF_EVENT_STAMINA;
}

// The event is tested first, because the game list can only be read from a model that exists.
bool SeasonEventManager::ShouldShowNotiBattle() {
    const Shared<SeasonEventConfigModel> event = SeasonEventUtils::GetSeasonEventConfigModel();
    return event && event->HasMiniGame(SeasonEventMiniGame::Battle) && CheckStaminaToPlayBattle() &&
           GetBattleChanceRemain() > 0;
}
