/*
 * Runs a shop sale from the tap to the reveal of its reward. A click flow takes the single sale
 * slot, reads the row's status, and goes by its price unit: an ad to watch, a money pack to take,
 * rubies to confirm, or a direct buy. The buy functions apply the offline rules, and `Settle`
 * shows a refusal or announces the new balances. Counters, offer triggers, logs and the reveal
 * follow only a successful sale. Views are told through the message bus.
 */
#include "shop/purchase/shop_helper.h"

#include "analytics/ads/tk_ad_utils.h"
#include "analytics/log/shop_log.h"
#include "backend/errors/error_mgr.h"
#include "data/catalogue/equipment/db_player_equipment_item.h"
#include "data/catalogue/loot/db_gacha_box.h"
#include "data/catalogue/loot/loot_tables.h"
#include "data/offers/piggy_bank.h"
#include "data/patrol/patrol.h"
#include "data/rewards/base_reward_data.h"
#include "data/save/db_user_property.h"
#include "data/save/game_data.h"
#include "data/shop/shop.h"
#include "data/shop/shop_item.h"
#include "engine/scene/message_bus.h"
#include "engine/scene/node.h"
#include "foundation/events/game_event.h"
#include "foundation/log/tk_game_log_code.h"
#include "foundation/notifications/local_notification_mgr.h"
#include "foundation/popups/confirm_item.h"
#include "foundation/popups/popup_loading.h"
#include "foundation/popups/toast.h"
#include "foundation/scenes/home_screen.h"
#include "foundation/text/language_utils.h"
#include "rewards/claim/claim_tail.h"
#include "rules/shop/shop_purchase.h"
#include "shop/catalogue/shop_utils.h"
#include "shop/offers/limited_offer_utils.h"
#include "shop/offers/offer_popup.h"
#include "shop/popups/popup_confirm_ruby.h"
#include "shop/purchase/shop_counters.h"
#include "shop/purchase/take_pack.h"
#include "shop/remove_ads/popup_purchase_remove_ad.h"

namespace ShopHelper {

namespace {

constexpr float kToastSeconds = 2;
constexpr int kTen = 10;
// Animation name for a ten-fold opening of the special, hero-shard and alchemy chests.
constexpr char kChestGold[] = "ChestGold";

// Shared by the click flows below. The buy functions do not take it, so a flow that already holds
// it can call them.
bool g_Busy = false;

// Holds the one sale under way for as long as its flow runs.
class SaleGuard {
public:
    // `m_Owns` is set from the old value before the body raises the flag, so only the first guard
    // becomes the owner.
    SaleGuard() : m_Owns(!g_Busy) { g_Busy = true; }
    // A copy would also count as owner and free the slot while the first sale still runs.
    SaleGuard(const SaleGuard&) = delete;
    SaleGuard& operator=(const SaleGuard&) = delete;
    ~SaleGuard() {
        // A refused second tap destroys its guard at once; without this test it would release the
        // sale that is still under way.
        if (m_Owns) g_Busy = false;
    }
    bool Owns() const { return m_Owns; }

private:
    bool m_Owns;
};

// Rows and statuses hold categories and units as text, so both overloads compare against the
// enum's name.
bool Is(const std::string& category, ShopCategory member) {
    return category == EnumName(member);
}

bool Is(std::string_view unit, ShopPriceUnit member) {
    return unit == EnumName(member);
}

std::string AdPlacement(const DBShopItem& row) {
    return "shop_item_" + row.name_code;
}

void ShowBoughtToast() {
    Toast::getInstance().showToast(
        LanguageUtils::GetLocalizeString("bought_daily_shop_item", "This item has already been bought",
                                         LanguageCategory::Shop),
        kToastSeconds);
}

// The ruby confirmation's request: a gold pack shows the gold that it pays, as its tile does (its table holds
// thousandths of an hour of patrol gold).
ConfirmItemData ConfirmRubies(const DBShopItem& row, float price) {
    // Reads `row.data` unchecked; the click flows return early when it is null. The cast drops any
    // fraction of the price.
    ConfirmItemData confirm{.ruby = static_cast<int>(price), .bgColor = row.data->bg_color};
    if (Is(row.category, ShopCategory::Gold)) {
        // A table minimum of 2000 with 500 gold an hour shows 2000 * 500 / 1000 = 1000 gold. The
        // product is taken in 64 bits so that large values do not overflow before the division. An
        // empty table leaves the quantity at its default.
        const auto loot = DBHelper::GetListGachaBox(row.box);
        if (!loot.empty())
            confirm.quantity = static_cast<int>(int64_t{loot.front()->min} * DBHelper::GetGoldPatrolHourly() / 1000);
    }
    return confirm;
}

// The highest rarity among the pieces that a chest gave, 0 for none.
int BestRarity(const BaseRewardData& reward) {
    int best = 0;
    for (const auto& piece : reward.equipments) best = std::max(best, piece->rarity);
    return best;
}

// Adds up the shards of all heroes: 3 for one and 5 for another give 8.
int ShardCount(const BaseRewardData& reward) {
    int count = 0;
    for (const auto& [hero, shards] : reward.shards) count += shards;
    return count;
}

// The value recorded depends on the chest: the best rarity for timed and special chests, the
// number of shards for hero-shard chests. Other categories, alchemy among them, record nothing.
void RecordChestTrigger(const DBShopItem& row, const Shared<BaseRewardData>& reward) {
    if (!reward) return;
    DBGameData& gameData = *DBHelper::GetGameData();
    using LimitedOfferUtils::TriggerType;
    if (Is(row.category, ShopCategory::Chest))
        LimitedOfferUtils::RecordTrigger(gameData, TriggerType::OpenChest, BestRarity(*reward));
    if (Is(row.category, ShopCategory::SpecialChest))
        LimitedOfferUtils::RecordTrigger(gameData, TriggerType::OpenChestS, BestRarity(*reward));
    if (Is(row.category, ShopCategory::HeroShard))
        LimitedOfferUtils::RecordTrigger(gameData, TriggerType::OpenChestHeroShard, ShardCount(*reward));
}

// A timed chest's reveal opens that chest one item at a time; anything else shows all at once.
Task<> Reveal(Shared<BaseRewardData> reward, const DBShopItem& row) {
    // `row` is a reference held across the wait; the callers await this at once and keep the row
    // alive through their own shared pointer.
    const bool chest = Is(row.category, ShopCategory::Chest);
    co_await ClaimTail::Finish(
        std::move(reward), {.showAllItems = !chest, .animChest = chest && row.data ? row.data->icon : std::string()});
}

void OfferRemoveAds(const DBShopItem& row) {
    PopupPurchaseRemoveAd::CheckShouldShow("Shop_" + row.name_code);
}

void LogPiggyBankSale() {
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    PiggyBankConfig config;
    config.LoadConfig();
    const int level = gameData->data->piggy_bank_level;
    const int points = gameData->data->piggy_bank_point;
    // A level outside the configured list gives 0, which also keeps the division below from
    // running.
    const int require = level >= 0 && level < static_cast<int>(config.list_config.size())
                            ? config.list_config[static_cast<size_t>(level)].point_require
                            : 0;
    const int min = level > 0 ? DBHelper::GetPiggyBankReward(level) : 0;
    const int max = DBHelper::GetPiggyBankReward(level + 1);
    // Places the points between the two ruby amounts. With a minimum of 300, a maximum of 500 and
    // 30 of 60 points, progress is 300 + 0.5 * 200 = 400. The division is done in double, as 30 /
    // 60 in integers would be 0.
    const int progress =
        require > 0 ? min + static_cast<int>(static_cast<double>(points) / require * (max - min)) : min;
    TKGameLog::LogEvent(TKGameLogCode::piggy_buy_success, {{"level", std::to_string(level)},
                                                           {"progress", std::to_string(progress)},
                                                           {"min", std::to_string(min)},
                                                           {"max", std::to_string(max)}});
}

// A sale in these categories can suppress the closing shop update in `ClickBuy`.
bool IsEventOffer(const std::string& category) {
    for (const ShopCategory member :
         {ShopCategory::SeasonEventOffers, ShopCategory::SeasonEventSpecialOffers, ShopCategory::MonopolyOffers,
          ShopCategory::WhackAMoleOffers, ShopCategory::TileConnectOffers, ShopCategory::SlotMachineOffers,
          ShopCategory::MatchThreeOffers})
        if (Is(category, member)) return true;
    return false;
}

// A pack bought for money from a buy button. Answers whether the shop should still be told.
Task<bool> TakeShopPack(Shared<DBShopItem> row, bool isOffer, bool isIngameOffer) {
    const BaseRewardResponse taken = co_await ShopPacks::TakePack(row, {.isOffer = isOffer, .ingame = isIngameOffer});
    // A pack that was not taken counts and reveals nothing; true leaves the closing update to the
    // caller's own choice.
    if (taken.success != 1) co_return true;
    UpdateItem(row->name_code);
    UpdateMoney();
    ShopCounters::CountBuy(*row, 1);
    // Opened chests can change which home features show a notice, so a live home checks them
    // again.
    if (ShopCounters::IsChestGroup(*row)) {
        if (HomeScreen* home = HomeScreen::Live()) home->CheckNotiFeatures();
    }
    bool tellShop = !IsEventOffer(row->category);
    if (row->category == "PiggyBank") {
        LogPiggyBankSale();
        tellShop = false;
    }
    if (row->name_code == "RemoveAds") {
        // Ads are switched off before the success popup is awaited, so the effect does not wait
        // for the player to close it.
        TKAdUtils::SetRemoveAds(1);
        TKGameLog::LogEvent(TKGameLogCode::remove_ads_purchase_success);
        tellShop = false;
        co_await OfferPopups::ShowPurchaseSuccessAsync();
    }
    // The reveal comes last, once the balances, counters and logs no longer depend on how long the
    // player looks at it.
    co_await ClaimTail::Finish(taken.data, {});
    co_return tellShop;
}

// What every sale does first with the rules' answer: a refusal is shown and ends the sale; a sale tells the balances
// and the row's view.
bool Settle(const BaseRewardResponse& response, const DBShopItem& row) {
    // Hidden before either outcome, so the loading cover is gone when an error or a reward is
    // shown.
    PopupLoading::Hide();
    if (response.success != 1) {
        ErrorMgr::ShowError(&response);
        return false;
    }
    UpdateMoney();
    UpdateItem(row.name_code);
    return true;
}

}  // namespace

bool IsBusy() {
    return g_Busy;
}

void UpdateMoney() {
    MessageBus::Post(GameEvent::UPDATE_MONEY);
}

// The message carries the row's `name_code`, so a receiver can tell which item changed.
void UpdateItem(const std::string& nameCode) {
    MessageBus::Post(GameEvent::EVENT_SHOP_UPDATE_ITEM, {}, {{"name_code", nameCode}});
}

Task<> ClickBuy(Shared<DBShopItem> row, bool isOffer, bool isIngameOffer, Ref<Node> buyItem) {
    // Lives in the coroutine's frame, so the slot stays taken through the ad, the confirmation and
    // the reveal, and is freed on whichever return ends the flow.
    const SaleGuard guard;
    if (!guard.Owns() || !row || !row->data) co_return;
    TKGameLog::LogShopItemClick(*row);
    // Read once before the waits and handed on, so the buy uses the same unit and price that the
    // player was shown.
    const ShopSaleStatus status = ShopUtils::GetChestStatus(*row);
    bool shouldUpdateShop = !isIngameOffer;

    // An available ad goes ahead of the price: a chest with a ruby price and a ready ad plays the
    // ad and asks for no rubies. If the ad is not rewarded, nothing is bought.
    if (status.ads_available || Is(status.price_unit, ShopPriceUnit::ad)) {
        const bool rewarded = co_await TKAdUtils::ShowRewardedVideoAsync(AdPlacement(*row));
        if (rewarded) {
            if (status.ads_available && IsEventOffer(row->category)) shouldUpdateShop = false;
            co_await BuyShopItem(row, status, true, 1);
        }
    } else if (Is(status.price_unit, ShopPriceUnit::usd)) {
        // Taken first: an offer in a run tells the shop nothing, yet its pack is still bought.
        const bool tellShop = co_await TakeShopPack(row, isOffer, isIngameOffer);
        // Both sides must agree: an offer in a run has already set the first to false, and the
        // pack can turn the second to false.
        shouldUpdateShop = shouldUpdateShop && tellShop;
    } else if (Is(status.price_unit, ShopPriceUnit::ruby)) {
        // Declining skips the buy and nothing else; the shop update at the end may still be sent.
        if (co_await PopupConfirmRuby::ShowAsync(buyItem, ConfirmRubies(*row, status.price)))
            co_await BuyShopItem(row, status, false, 1);
    } else {
        // Other units are paid without a confirmation.
        PopupLoading::Hide();
        co_await BuyShopItem(row, status, false, 1);
    }
    if (shouldUpdateShop) UpdateItem(row->name_code);
}

// Daily items have a status of their own and ask no ruby confirmation. A bought-out item gets a
// toast before any ad is played. There is no closing update as in `ClickBuy`, since `Settle` sends
// one for a successful sale.
Task<> ClickBuyShopDaily(Shared<DBShopItem> row) {
    const SaleGuard guard;
    if (!guard.Owns() || !row || !row->data) co_return;
    TKGameLog::LogShopItemClick(*row);
    const ShopDailyStatus status = ShopUtils::GetShopDailyStatus(*row);
    if (!status.can_buy) {
        ShowBoughtToast();
        co_return;
    }
    if (Is(status.price_unit, ShopPriceUnit::ad)) {
        if (co_await TKAdUtils::ShowRewardedVideoAsync(AdPlacement(*row))) co_await BuyShopItem(row, status, true);
        co_return;
    }
    PopupLoading::Hide();
    co_await BuyShopItem(row, status, false);
}

// The offline rules decide first; after a refusal nothing is counted, revealed or logged. The
// answer is true once the reward has been revealed and the sale logged.
Task<bool> BuyShopItem(Shared<DBShopItem> row, ShopSaleStatus status, bool watchAds, float bonusSChance) {
    const BaseRewardResponse response = OfflineLogic::BuyShopItem(*row, status, watchAds, bonusSChance);
    if (!Settle(response, *row)) co_return false;
    ShopCounters::CountBuy(*row, 1);
    if (ShopCounters::IsChestGroup(*row)) RecordChestTrigger(*row, response.data);
    co_await Reveal(response.data, *row);
    // An ad sale then offers to remove ads. A timed chest or a daily item also schedules its
    // notification from `sale_time`, and among the chests only "Chest1" and "Chest2" have one.
    if (watchAds) {
        OfferRemoveAds(*row);
        if (Is(row->category, ShopCategory::Chest)) {
            TKGameLog::LogEvent(TKGameLogCode::chest_collect, {{"item_id", row->name_code}});
            LocalNotificationMgr& notices = LocalNotificationMgr::getInstance();
            if (row->name_code == "Chest1") notices.SendNoti_Chest(NotiType::SilverChest, row->data->sale_time);
            if (row->name_code == "Chest2") notices.SendNoti_Chest(NotiType::GoldenChest, row->data->sale_time);
        } else if (Is(row->category, ShopCategory::Daily)) {
            LocalNotificationMgr::getInstance().SendNoti_FreeRuby(row->data->sale_time, false);
        }
    }
    ShopCounters::LogBuyByUnit(row->name_code, status.price_unit);
    TKGameLog::LogShopBuyItem(*row, status.price, status.price_unit);
    co_return true;
}

Task<bool> BuyShopItem(Shared<DBShopItem> row, ShopDailyStatus status, bool watchAds) {
    // Checked here too, since this function can be called without going through
    // `ClickBuyShopDaily`.
    if (!status.can_buy) {
        ShowBoughtToast();
        co_return false;
    }
    const BaseRewardResponse response = OfflineLogic::BuyShopDailyItem(*row, status);
    if (!Settle(response, *row)) co_return false;
    ShopCounters::CountBuy(*row, 1);
    co_await Reveal(response.data, *row);
    if (watchAds) OfferRemoveAds(*row);
    if (Is(row->category, ShopCategory::Chest))
        TKGameLog::LogEvent(TKGameLogCode::chest_collect, {{"item_id", row->name_code}});
    ShopCounters::LogBuyByUnit(row->name_code, status.price_unit);
    TKGameLog::LogShopBuyItem(*row, status.price, status.price_unit);
    co_return true;
}

// The caller says which button was tapped: `clickAds` takes only the ad route, otherwise the price
// unit decides. A ready ad therefore does not override the price here, as it does in `ClickBuy`.
Task<> ClickOpenChest(Shared<DBShopItem> row, Ref<Node> buyItem, bool clickAds, float bonusSChance) {
    const SaleGuard guard;
    if (!guard.Owns() || !row || !row->data) co_return;
    TKGameLog::LogShopItemClick(*row);
    const ShopSaleStatus status = ShopUtils::GetChestStatus(*row);
    if (clickAds) {
        // The availability test stands first, so no ad is played when its reward could not be
        // given.
        if (status.ads_available && co_await TKAdUtils::ShowRewardedVideoAsync(AdPlacement(*row)))
            co_await BuyShopItem(row, status, true, bonusSChance);
        co_return;
    }
    if (Is(status.price_unit, ShopPriceUnit::usd)) {
        const BaseRewardResponse taken = co_await ShopPacks::TakePack(row, {.bonusSChance = bonusSChance});
        if (taken.success != 1) co_return;
        UpdateItem(row->name_code);
        UpdateMoney();
        if (ShopCounters::IsChestGroup(*row)) ShopCounters::CountChests(1);
        co_await ClaimTail::Finish(taken.data, {});
    } else if (Is(status.price_unit, ShopPriceUnit::ruby)) {
        if (co_await PopupConfirmRuby::ShowAsync(buyItem, ConfirmRubies(*row, status.price)))
            co_await BuyShopItem(row, status, false, bonusSChance);
    } else {
        PopupLoading::Hide();
        co_await BuyShopItem(row, status, false, bonusSChance);
    }
}

// Follows the same steps as `ClickOpenChest`, but the route and the confirmed rubies come from
// `alt_price_unit` and `alt_price`, the row's second price.
Task<> ClickOpen10Chest(Shared<DBShopItem> row, Ref<Node> buyItem, bool clickAds, float bonusSChance) {
    const SaleGuard guard;
    if (!guard.Owns() || !row || !row->data) co_return;
    TKGameLog::LogShopItemClick(*row);
    const ShopSaleStatus status = ShopUtils::GetChestStatus(*row);
    if (clickAds) {
        if (status.ads_available && co_await TKAdUtils::ShowRewardedVideoAsync(AdPlacement(*row)))
            co_await Buy10ShopItem(row, status, bonusSChance);
        co_return;
    }
    if (Is(status.alt_price_unit, ShopPriceUnit::usd)) {
        const BaseRewardResponse taken = co_await ShopPacks::TakePack(row, {});
        if (taken.success != 1) co_return;
        UpdateItem(row->name_code);
        UpdateMoney();
        // One pack stands for ten openings, so ten chests are counted.
        if (ShopCounters::IsChestGroup(*row)) ShopCounters::CountChests(kTen);
        co_await ClaimTail::Finish(taken.data, {});
    } else if (Is(status.alt_price_unit, ShopPriceUnit::ruby)) {
        if (co_await PopupConfirmRuby::ShowAsync(buyItem, ConfirmRubies(*row, status.alt_price)))
            co_await Buy10ShopItem(row, status, bonusSChance);
    } else {
        PopupLoading::Hide();
        co_await Buy10ShopItem(row, status, bonusSChance);
    }
}

Task<bool> Buy10ShopItem(Shared<DBShopItem> row, ShopSaleStatus status, float bonusSChance) {
    const BaseRewardResponse response = OfflineLogic::Buy10ShopItem(*row, status, false, bonusSChance);
    if (!Settle(response, *row)) co_return false;
    // Narrower than `IsChestGroup`: a timed chest is not included and takes the other branch.
    const bool special = Is(row->category, ShopCategory::SpecialChest) || Is(row->category, ShopCategory::HeroShard) ||
                         Is(row->category, ShopCategory::Alchemy);
    if (special) {
        ShopCounters::CountChests(kTen);
        TKGameLog::LogEvent(TKGameLogCode::chest_collect, {{"item_id", "10_" + row->name_code}});
    } else {
        ShopCounters::CountOtherBuys(kTen);
    }
    ShopCounters::LogBuyByUnit("10_" + row->name_code, status.alt_price_unit);
    TKGameLog::LogShopBuyItem(*row, status.price, status.price_unit);
    // The items are not shown all at once. Here the logs are written before the reveal, whereas
    // `BuyShopItem` writes its sale logs after it.
    co_await ClaimTail::Finish(response.data,
                               {.showAllItems = false, .animChest = special ? kChestGold : std::string()});
    co_return true;
}

}  // namespace ShopHelper
