/*
 * Builds a fuse offer's reward, a single piece at level 1, and recognises the row on offer by its
 * name_code; with no offer set, no row matches.
 */
#include "shop/offers/offer_fuse.h"

Shared<OfferData> OfferFuseData::GetOfferData() const {
    auto offer = MakeShared<OfferData>();
    offer->equipments.push_back({.e_name_code = itemNameCode, .level = 1, .rarity = rarity});
    return offer;
}

namespace OfferFuseMgr {

bool CanShowShopOffer(const DBShopItem& row) {
    return offer_fuse && offer_fuse->shopItem && offer_fuse->shopItem->name_code == row.name_code;
}

}  // namespace OfferFuseMgr
