/*
 * Sells one catalogue row from the store's sheet to the log. TakePack holds the purchase from
 * StorePurchase until the rules have granted the row, then writes the save and logs. Each way out
 * returns a BaseRewardResponse, and only a success of 1 means that the goods were granted.
 */
#include "shop/purchase/take_pack.h"

#include "analytics/log/shop_log.h"
#include "backend/errors/error_mgr.h"
#include "data/save/game_data.h"
#include "data/shop/shop_item.h"
#include "foundation/popups/popup_loading.h"
#include "platform/app_store.h"
#include "rules/shop/shop_purchase.h"
#include "shop/catalogue/shop_utils.h"
#include "shop/purchase/store_purchase.h"

namespace ShopPacks {

namespace {

constexpr char kLoading[] = "Loading";

BaseRewardResponse Refusal(int errorCode) {
    BaseRewardResponse refusal;
    refusal.error_code = errorCode;
    return refusal;
}

}  // namespace

Task<BaseRewardResponse> TakePack(Shared<DBShopItem> row, PackTake take) {
    if (!row || !row->data) {
        BaseRewardResponse refusal = Refusal(ErrorCode::SHOP_WRONG_TYPE);
        ErrorMgr::ShowError(&refusal);
        co_return refusal;
    }
    // Read before the sale, because the grant counts a buy of the row and the log should carry the
    // price that the player was offered.
    const ShopSaleStatus status = ShopUtils::GetChestStatus(*row);
    const std::optional<PurchaseItemData> purchase = co_await StorePurchase::Buy(*row, take.location);
    // Returned without ShowError, as the player chose to cancel; the caller still sees that
    // nothing was sold.
    if (!purchase) co_return Refusal(ErrorCode::PURCHASE_CANCELLED);
    PopupLoading::Show(kLoading);
    BaseRewardResponse response =
        co_await OfflineLogic::PurchaseShopItem(*purchase, *row, take.ingame, take.bonusSChance);
    PopupLoading::Hide();
    if (response.success != 1) {
        ErrorMgr::ShowError(&response);
        co_return response;
    }
    // What was bought is on disk before anything is shown of it.
    DBHelper::PersitGameData();
    TKGameLog::LogShopBuyItem(*row, status.price, status.price_unit);
    if (take.isOffer) {
        TKGameLog::LogOfferPurchase(row->name_code);
    } else {
        TKGameLog::LogShopPurchase(row->name_code);
    }
    co_return response;
}

Task<std::optional<PurchaseItemData>> TakeProduct(std::string productId, float priceUsd, std::string location) {
    co_return co_await StorePurchase::Buy(std::move(productId), priceUsd, std::move(location));
}

}  // namespace ShopPacks
