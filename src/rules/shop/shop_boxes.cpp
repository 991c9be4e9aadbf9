#include "rules/shop/shop_boxes.h"

#include <cmath>

#include "data/shop/shop.h"
#include "engine/core/math.h"
#include "rules/loot/gacha_manager.h"
#include "rules/shop/offer_fuse.h"

namespace OfflineLogic::ShopBoxes {
namespace {

// The silver chest's first ten-pull opens a table of its own.
constexpr char kSilverChest[] = "Chest1";
constexpr char kSilverChestFirstTen[] = "FirstSilverChestAlt";

const ShopItemData& Terms(const DBShopItem& shopItem) {
    static const ShopItemData none;
    return shopItem.data ? *shopItem.data : none;
}

// Counts towards the second pity box, and gives it when it is due.
bool AltPityDue(const DBShopItem& shopItem) {
    const ShopItemData& terms = Terms(shopItem);
    if (terms.alt_pity_count <= 0) return false;
    const std::string counter = "alt_" + shopItem.name_code;
    int count = DBHelper::GetShopBuy(counter) + 1;
    const bool due = count > 0 && count >= terms.alt_pity_count && !terms.alt_pity_box.empty();
    if (due) count = 0;
    DBHelper::SetShopBuy(counter, count);
    return due;
}

// Counts the purchase, and gives the pity box when it is due.
bool PityDue(const DBShopItem& shopItem, int count, int threshold) {
    ++count;
    const bool due = count >= threshold && count > 0 && threshold > 0 && !Terms(shopItem).pity_box.empty();
    DBHelper::SetShopBuy(shopItem.name_code, due ? 0 : count);
    return due;
}

}  // namespace

int PityThreshold(const DBShopItem& shopItem, float bonusSChance) {
    const double threshold = Terms(shopItem).pity_count / static_cast<double>(bonusSChance);
    return std::isfinite(threshold) ? TruncateToInt(threshold) : 0;
}

std::string ChooseForOne(const DBShopItem& shopItem, float bonusSChance) {
    const ShopItemData& terms = Terms(shopItem);
    const int count = DBHelper::GetShopBuy(shopItem.name_code);
    std::string box = count == 0 && !terms.first_box.empty() ? terms.first_box : shopItem.box;
    if (PityDue(shopItem, count, PityThreshold(shopItem, bonusSChance))) box = terms.pity_box;
    if (AltPityDue(shopItem)) box = terms.alt_pity_box;
    return box;
}

std::string ChooseForTen(const DBShopItem& shopItem, int pityThreshold) {
    const ShopItemData& terms = Terms(shopItem);
    const int count = DBHelper::GetShopBuy(shopItem.name_code);
    std::string box = shopItem.box;
    if (count == 0 && !terms.first_box.empty())
        box = shopItem.name_code == kSilverChest ? kSilverChestFirstTen : terms.first_box;
    if (AltPityDue(shopItem)) box = terms.alt_pity_box;
    if (PityDue(shopItem, count, pityThreshold)) box = terms.pity_box;
    return box;
}

Shared<OfferData> Roll(const DBShopItem& shopItem, const std::string& box, float bonusSChance) {
    // A fuse row sells the piece that the offer's pair lacks. Bought once its offer has gone, or moved to another
    // row, it pays its own table, which holds a piece of its slot and rarity, rather than nothing or another's piece.
    if (shopItem.cond_type == "Fuse" && OfferFuseMgr::CanShowShopOffer(shopItem))
        return OfferFuseMgr::offer_fuse->GetOfferData();
    return GachaManager::OpenGachaBox(box, 1, 0, nullptr, bonusSChance);
}

}  // namespace OfflineLogic::ShopBoxes
