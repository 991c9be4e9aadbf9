#include "shop/offers/offer_fuse.h"

Shared<OfferData> OfferFuseData::GetOfferData() const {
    auto offer = MakeShared<OfferData>();
    offer->equipments.push_back({.e_name_code = itemNameCode, .level = 1, .rarity = rarity});
    return offer;
}

namespace OfferFuseMgr {

bool CanShowShopOffer(const DBShopItem& /*row*/) {
    return false;  // TODO(shop): the row's pair is on offer and its window is open.
}

}  // namespace OfferFuseMgr
