/*
 * Takes one offer from tap to reward: a guard lets a single purchase through, the row's shop
 * status picks the way to pay, and the grant's answer decides whether the event's count stands.
 * Money goes through TakePack, everything else through Sell. Only a successful grant gets as far
 * as the save, the shop counters and the reward tail.
 */
#include "events/shared/event_offer_buy.h"

#include "analytics/ads/tk_ad_utils.h"
#include "analytics/log/shop_log.h"
#include "backend/errors/error_mgr.h"
#include "data/save/game_data.h"
#include "data/shop/shop_item.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/popups/popup_loading.h"
#include "rewards/claim/claim_tail.h"
#include "rules/shop/shop_purchase.h"
#include "shop/catalogue/shop_utils.h"
#include "shop/popups/popup_confirm_ruby.h"
#include "shop/purchase/shop_counters.h"
#include "shop/purchase/shop_helper.h"
#include "shop/purchase/take_pack.h"

namespace EventOfferBuy {
namespace {

bool g_Buying = false;

// One purchase at a time: a second tap while the store or an advert answers buys nothing more.
struct OneAtATime {
    // A shop purchase already under way blocks an event offer too, not just another offer.
    OneAtATime() : owns(!g_Buying && !ShopHelper::IsBusy()) {
        if (owns) g_Buying = true;
    }
    ~OneAtATime() {
        // A refused guard must leave the flag alone, or its early return would free the purchase
        // that is still running.
        if (owns) g_Buying = false;
    }
    OneAtATime(const OneAtATime&) = delete;
    OneAtATime& operator=(const OneAtATime&) = delete;
    bool owns;
};

BaseRewardResponse Sell(const DBShopItem& row, const ShopSaleStatus& status, bool byAd) {
    BaseRewardResponse response = OfflineLogic::BuyShopItem(row, status, byAd, 1);
    PopupLoading::Hide();
    if (response.success != 1) ErrorMgr::ShowError(&response);
    return response;
}

}  // namespace

Task<bool> Buy(Shared<DBShopItem> row, std::function<void(int by)> count) {
    // The guard lives in the coroutine's frame, so it holds through each co_await until Buy ends,
    // the reward tail included.
    const OneAtATime guard;
    if (!guard.owns || !row || !row->data) co_return false;
    TKGameLog::LogShopItemClick(*row);
    const ShopSaleStatus status = ShopUtils::GetChestStatus(*row);
    BaseRewardResponse granted;
    const auto counted = [&count](int by) {
        if (count) count(by);
    };
    // An available advert wins over the price unit: a ruby row that has one is sold by advert,
    // without the confirmation.
    if (status.ads_available || status.price_unit == "ad") {
        if (!co_await TKAdUtils::ShowRewardedVideoAsync("shop_item_" + row->name_code)) co_return false;
        counted(1);
        granted = Sell(*row, status, true);
    } else if (status.price_unit == "usd") {
        counted(1);
        granted = co_await ShopPacks::TakePack(row, {});
    } else if (status.price_unit == "ruby") {
        if (!co_await PopupConfirmRuby::ShowAsync({}, {.ruby = static_cast<int>(status.price)})) co_return false;
        counted(1);
        granted = Sell(*row, status, false);
    } else {
        counted(1);
        granted = Sell(*row, status, false);
    }
    if (granted.success != 1) {
        // A count of 2 went to 3 before the grant and goes back to 2 here.
        counted(-1);
        co_return false;
    }
    DBHelper::PersitGameData();
    ShopCounters::CountBuy(*row, 1);
    ShopCounters::LogBuyByUnit(row->name_code, status.price_unit);
    ShopHelper::UpdateMoney();
    ShopHelper::UpdateItem(row->name_code);
    co_await ClaimTail::Finish(granted.data, {});
    co_return true;
}

}  // namespace EventOfferBuy
