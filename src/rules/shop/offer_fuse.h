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

// The fuse check: among the "Fuse" rows, the one of the highest rarity for which the player owns exactly two pieces
// of one name at that rarity and of the row's type becomes the fuse offer. Nothing runs it by itself; the screens
// that show fuse rows run it first.
namespace OfferFuseMgr {

struct FuseItem {
    bool found = false;
    std::string itemNameCode;
    std::string itemUid;  // of one piece of the pair
};

// None until the fuse check has found a pair, and after one that found none.
inline Shared<OfferFuseData> offer_fuse;

// Sets or clears offer_fuse. Without a pair, or held back by "offer_fuse_chance" or by the "offer_fuse_cooldown"
// since the last fuse popup, it also forgets the fuse windows.
FuseItem CheckFuseItem();
FuseItem GetFuseItemForShopItem(const DBShopItem& item, const DBGachaBox& box);
// The first name met, in the order of the player's pieces, of which exactly two are of the type (case ignored) and
// the rarity; the uid is that of the later one.
FuseItem CheckAvailFuseOffer(const std::string& equipmentType, int equipmentRarity);

// Whether this fuse row is the one on offer.
bool CanShowShopOffer(const DBShopItem& row);

}  // namespace OfferFuseMgr
