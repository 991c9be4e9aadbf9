/*
 * Keeps the short list of limited offers that the home button reads, and decides when one pops up
 * by itself. LoadLimitedOfferList rebuilds the list by time left: at creation, on a change to such
 * a row and on demand. TriggerOffer picks from it by mmp and two waits, one shared by all offers
 * and one for each row. ShowPopupOfferSingle writes the stamps that both waits are measured from.
 */
#include "shop/limited_offer/limited_offer_mgr.h"

#include <algorithm>

#include "data/config/config_values.h"
#include "data/enums/game_feature.h"
#include "data/features/feature_gate.h"
#include "data/offers/offer_timers.h"
#include "data/save/progress.h"
#include "data/shop/shop.h"
#include "data/shop/shop_item.h"
#include "engine/scene/message_bus.h"
#include "engine/time/wall_clock.h"
#include "foundation/time/my_time_manager.h"
#include "foundation/util/collections.h"
#include "foundation/util/time_utils.h"
#include "shop/limited_offer/popup_limited_offer.h"
#include "shop/offers/limited_offer_utils.h"
#include "shop/offers/shop_offer_utils.h"

namespace {

constexpr char kStamp[] = "LimitedOffer";

// An open window before a shut one; the sooner end first within each.
bool EndsSooner(double a, double b) {
    // Remains of 30, -1 and 10 sort as 10, 30, -1.
    if ((a >= 0) != (b >= 0)) return a >= 0;
    return a < b;
}

// Whether the row may pop up again on its own: never stamped, or stamped longer ago than its `ao`.
bool MayPopAgain(const DBShopItem& row, DateTime now) {
    const std::optional<DateTime> last = DBHelper::GetOfferPopupTime(row.name_code);
    if (!last) return true;
    // With an empty `ao` a row that was stamped once is not popped up again by TriggerOffer.
    if (row.data->ao.empty()) return false;
    return (now - *last).TotalMinutes() > MyUtils::ParseTime(row.data->ao);
}

}  // namespace

void LimitedOfferMgr::OnCreate() {
    SingletonObject::OnCreate();
    // A second copy of the object stops here, with no receiver and no list.
    if (!IsInstance()) return;
    MessageBus::AddReceiver(this, "OnShopUpdateItem", &LimitedOfferMgr::OnShopUpdateItem);
    LoadLimitedOfferList();
}

void LimitedOfferMgr::OnDestroy() {
    MessageBus::RemoveReceiver(this, "OnShopUpdateItem");
}

void LimitedOfferMgr::OnShopUpdateItem(const Message& message) {
    const Shared<DBShopItem> row = DBHelper::GetShopItemByNameCode(message.Get<std::string>("name_code"));
    if (row && row->category == "LimitedOffer") LoadLimitedOfferList();
}

void LimitedOfferMgr::LoadLimitedOfferList() {
    // The windows keep the device's clock, as they started on it.
    const DateTime now = WallClock::Now();
    struct Timed {
        Shared<DBShopItem> row;
        double remain;
    };
    std::vector<Timed> rows;
    for (const Shared<DBShopItem>& row : LimitedOfferUtils::GetListLimitedOffers())
        rows.push_back({row, ShopOfferUtils::GetOfferTimeRemain(*row, now)});
    StableSort(rows, [](const Timed& a, const Timed& b) { return EndsSooner(a.remain, b.remain); });
    m_ListLimitedOffers.clear();
    for (const Timed& timed : rows) {
        // Cut after the sort, so the rows dropped are those that end last or whose windows are
        // shut.
        if (std::ssize(m_ListLimitedOffers) == kListSize) break;
        m_ListLimitedOffers.push_back(timed.row);
    }
}

bool LimitedOfferMgr::TriggerOffer() {
    // A locked feature would take the popup's stamps and show nothing.
    if (!FeatureGate::IsUnlocked(GameFeature::LimitedOffer)) return false;
    LoadLimitedOfferList();
    // A copy, because the member list has to keep its order by time left, which the button relies
    // on. Rows of equal mmp keep that order too, as the sort is stable.
    std::vector<Shared<DBShopItem>> rows = m_ListLimitedOffers;
    StableSort(rows,
               [](const Shared<DBShopItem>& a, const Shared<DBShopItem>& b) { return a->data->mmp < b->data->mmp; });
    const DateTime now = MyTimeManager::Now();
    // At the default of 5 minutes, a popup 3 minutes ago blocks this one and a popup exactly 5
    // minutes ago does not. The time comes from MyTimeManager because the stamps are written with
    // it.
    if (const std::optional<DateTime> last = DBHelper::GetOfferPopupTime(kStamp);
        last && (now - *last).TotalMinutes() < DBHelper::GetConfigInt("limited_offer_interval", 5))
        return false;
    for (const Shared<DBShopItem>& row : rows) {
        // Suggest rows stay in the list but are not popped up from here.
        if (row->cond_type == "Suggest" || !MayPopAgain(*row, now)) continue;
        ShowPopupOfferSingle(row);
        return true;
    }
    return false;
}

void LimitedOfferMgr::ShowPopupOfferSingle(const Shared<DBShopItem>& shopItem) {
    const DateTime now = MyTimeManager::Now();
    // One stamp holds this row back for its `ao`, the other holds all rows back for the interval.
    // Both are saved before the popup opens, so that leaving the game while it is up does not
    // bring it back early.
    DBHelper::SetOfferPopupTime(shopItem->name_code, now);
    DBHelper::SetOfferPopupTime(kStamp, now);
    DBHelper::SaveProgress();
    PopupLimitedOffer::getInstance().Show(shopItem);
}
