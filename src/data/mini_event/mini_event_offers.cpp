/*
 * Links shop rows to mini events and keeps count of what was bought in each event's progress. A
 * row's category gives the event, the event gives its name code, and that code with the row's own
 * name_code finds the counter.
 */
#include "data/mini_event/mini_event_offers.h"

#include "data/mini_event/mini_event_utils.h"
#include "data/mini_event/mini_events.h"
#include "data/save/progress.h"
#include "data/shop/shop_item.h"

namespace MiniEventOffers {

std::optional<MiniEventType> OfferEvent(const DBShopItem& row) {
    // The match is exact, case included: "MonopolyOffers" gives Monopoly, "monopolyoffers" gives
    // none.
    for (const MiniEventType type : EnumValues<MiniEventType>())
        if (row.category == EnumName(type) + "Offers") return type;
    return std::nullopt;
}

void CountOfferPurchase(const DBShopItem& row) {
    const std::optional<MiniEventType> type = OfferEvent(row);
    // Rows that belong to no event are left uncounted, and nothing is saved.
    if (!type) return;
    const std::string eventName = MiniEventUtils::GetMiniEventNameCode(*type);
    DBHelper::SetMiniEventOfferBuyCount(eventName, row.name_code,
                                        DBHelper::GetMiniEventOfferBuyCount(eventName, row.name_code) + 1);
    DBHelper::SaveProgress();
}

int BoughtInWindow(MiniEventType type, const DBShopItem& row) {
    return DBHelper::GetMiniEventOfferBuyCount(MiniEventUtils::GetMiniEventNameCode(type), row.name_code);
}

bool IsSoldOut(MiniEventType type, const DBShopItem& row) {
    // With a max_buy of 3 the third purchase sells the row out. A row without data has no limit
    // here.
    return row.data && BoughtInWindow(type, row) >= row.data->max_buy;
}

void MarkX2Bought(MiniEventType type) {
    // Without progress for the event there is nothing to mark.
    if (const Shared<MiniEventData> progress = DBHelper::GetMiniEventData(MiniEventUtils::GetMiniEventNameCode(type))) {
        progress->buy_x2_offer = 1;
        DBHelper::SaveProgress();
    }
}

}  // namespace MiniEventOffers
