/*
 * Sells the slot pack: Pack finds its catalogue row, PriceLabel and Buy start from that row, and
 * Buy raises the stored slot count once the shop reports success.
 */
#include "progression/patrol/patrol_slot.h"

#include "analytics/log/shop_log.h"
#include "data/rewards/base_response.h"
#include "data/save/game_data.h"
#include "data/shop/shop.h"
#include "data/shop/shop_item.h"
#include "foundation/log/tk_game_log.h"
#include "progression/patrol/patrol_utils.h"
#include "shop/catalogue/shop_utils.h"
#include "shop/purchase/store_purchase.h"
#include "shop/purchase/take_pack.h"

namespace PatrolSlot {

Shared<DBShopItem> Pack() {
    Shared<DBShopItem> row = DBHelper::GetShopByNameCode(kPack);
    // A row without a name code or data counts as missing, so callers need to test only for null.
    return row && !row->name_code.empty() && row->data ? row : nullptr;
}

std::string PriceLabel() {
    const Shared<DBShopItem> row = Pack();
    return row ? StorePurchase::PriceLabel(*row) : "";
}

Task<bool> Buy() {
    const Shared<DBShopItem> row = Pack();
    if (!row) co_return false;
    TKGameLog::LogShopItemClick(*row);
    if (ShopUtils::GetChestStatus(*row).price_unit != "usd") co_return false;
    const BaseRewardResponse taken = co_await ShopPacks::TakePack(row, {.location = "patrol"});
    if (taken.success != 1) co_return false;
    // Reached only after a successful take, so a refusal leaves the count alone.
    PatrolUtils::SetAdditionalSlot(1);
    DBHelper::PersitGameData();
    TKGameLog::FirebaseLogEvent("buy_more_patrol_slot_success");
    co_return true;
}

}  // namespace PatrolSlot
