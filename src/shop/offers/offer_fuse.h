#pragma once

#include <string>

#include "data/catalogue/loot/db_gacha_box.h"
#include "data/rewards/offer_data.h"
#include "data/shop/shop_item.h"

// A fuse offer sells the third copy that a pair of owned pieces lacks for a merge.
struct OfferFuseData {
    Shared<DBShopItem> shopItem;  // the "Fuse" row on offer
    Shared<DBGachaBox> gachaBox;  // the first row of its box
    int rarity = 0;
    std::string itemNameCode;  // of the owned pair
    std::string equipmentKey;  // the uid of one piece of the pair; keys the offer's window

    // One piece of the pair at level 1 and the offer's rarity.
    Shared<OfferData> GetOfferData() const;
};

// TODO(shop): the fuse check, which finds the pair and sets the offer.
namespace OfferFuseMgr {

// None until the fuse check has found a pair.
inline Shared<OfferFuseData> offer_fuse;

// Whether this fuse row is the one on offer.
bool CanShowShopOffer(const DBShopItem& row);

}  // namespace OfferFuseMgr
