/*
 * Shows or hides the home button by whether an offer is listed, and hands TimeLeft to the
 * countdown as the source of its text.
 */
#include "shop/limited_offer/limited_offer_button.h"

#include "data/enums/game_feature.h"
#include "data/features/feature_gate.h"
#include "data/shop/shop_item.h"
#include "engine/time/wall_clock.h"
#include "shop/catalogue/shop_utils.h"
#include "shop/limited_offer/limited_offer_mgr.h"
#include "shop/offers/offer_popup.h"
#include "shop/offers/shop_offer_utils.h"

namespace {

bool CanShow() {
    if (!FeatureGate::IsUnlocked(GameFeature::LimitedOffer)) return false;
    LimitedOfferMgr& offers = LimitedOfferMgr::getInstance();
    // Reloaded on each call, so that offers started or ended since are seen; the gate above spares
    // a locked feature this work.
    offers.LoadLimitedOfferList();
    return offers.HasOffer();
}

// The time left of the first listed offer whose window runs; an offer without one boasts instead.
std::string TimeLeft() {
    if (!CanShow()) return {};
    const DateTime now = WallClock::Now();
    for (const Shared<DBShopItem>& row : LimitedOfferMgr::getInstance().m_ListLimitedOffers) {
        const ShopOfferUtils::TimeOffer window = ShopUtils::GetTimeOffer(*row, now);
        // The list has the sooner ends first, so the first running window is the one to count
        // down.
        if (window.open && window.hasStart) return ShopOfferUtils::TimeRemainText(window, now, true);
    }
    return OfferViews::MultipleText(0);
}

}  // namespace

void LimitedOfferButton::UpdateUI() {
    SetActive(CanShow());
    m_Countdown.Start(*this, m_LbTimeRemain, TimeLeft);
}
