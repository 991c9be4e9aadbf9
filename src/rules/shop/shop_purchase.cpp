/*
 * Sells shop rows for in-game currency, adverts or money and grants what they hold. A single buy
 * or ten-pull takes its price first, then moves the counters, picks and rolls loot tables through
 * ShopBoxes, and ends by granting, recording and saving. A refusal returns before any counter
 * moves. Daily deals grant the reward stored with the deal instead of rolling a table, and items
 * already paid for in the store skip the price step and use the row's own box.
 */
#include "rules/shop/shop_purchase.h"

#include "analytics/log/shop_log.h"
#include "data/patrol/patrol.h"
#include "data/rewards/base_reward_data.h"
#include "data/rewards/item_reward_data.h"
#include "data/save/db_user_property.h"
#include "data/save/game_data.h"
#include "data/shop/shop.h"
#include "data/shop/shop_daily_item.h"
#include "data/shop/shop_status.h"
#include "engine/core/math.h"
#include "engine/scene/message_bus.h"
#include "foundation/events/notification_key.h"
#include "foundation/log/tk_game_log_code.h"
#include "foundation/time/my_time_manager.h"
#include "foundation/util/simple_log.h"
#include "platform/app_store.h"
#include "rules/frame/operation.h"
#include "rules/frame/payment.h"
#include "rules/grant/reward_grant.h"
#include "rules/shop/purchase_record.h"
#include "rules/shop/shop_boxes.h"

namespace OfflineLogic {
namespace {

// One text serves as the payment's location, the reward's source and the type given to
// RecordPurchase, so a new wording here would also change the records.
constexpr char kShop[] = "shop";
// Buy10ShopItem also writes a ten into its "10_" item code, so the two must change together.
constexpr int kRollsOfATenPull = 10;

// The price in a unit that takes something from the player; none for the units that take nothing here (free, ad,
// money). Keys of every kind are paid alike.
std::optional<Price> PriceIn(std::string_view unit, float price) {
    // The fraction is dropped, so 4.9 costs 4. Stripping "key_" leaves the kind of key: "key_gold"
    // becomes KeyPrice("gold", amount).
    const int amount = TruncateToInt(price);
    if (unit == EnumName(ShopPriceUnit::ruby)) return RubyPrice(amount, ErrorCode::SHOP_NOT_ENOUGH_RUBY);
    if (unit == EnumName(ShopPriceUnit::gold)) return GoldPrice(amount, ErrorCode::SHOP_NOT_ENOUGH_GOLD);
    constexpr std::string_view kKey = "key_";
    if (unit.starts_with(kKey)) return KeyPrice(std::string(unit.substr(kKey.size())), amount);
    return std::nullopt;
}

// Takes the price, or answers why not.
std::optional<BaseResponse> TakePrice(const Shared<DBGameData>& gameData, std::string_view unit, float price,
                                      const EventParams& customData) {
    const auto taken = PriceIn(unit, price);
    // An empty answer means go on, both when the price was paid and when there was none to pay.
    // The balance is checked before Pay, so a refusal takes nothing.
    if (!taken) return std::nullopt;
    if (auto refusal = CheckPrice(*gameData, *taken)) return refusal;
    Pay(gameData, *taken, kShop, customData);
    return std::nullopt;
}

// The packs whose free and watched takes are counted by item. A watched chest is stamped with a
// time instead.
bool IsCurrencyPack(const DBShopItem& shopItem) {
    return shopItem.category == EnumName(ShopCategory::Gold) || shopItem.category == EnumName(ShopCategory::Ruby);
}

// What a single buy counts besides its price: the chests opened with keys, and today's free or watched takes.
void CountTake(DBGameData& gameData, const DBShopItem& shopItem, const ShopSaleStatus& status, bool watchAds) {
    const std::string& name = shopItem.name_code;
    // An advert returns before the key counters below, because no key was spent: a gold chest
    // opened by advert does not raise chest_gold_open_count.
    if (watchAds) {
        if (!status.ads_available) return;
        if (shopItem.category == EnumName(ShopCategory::Chest)) DBHelper::SetChestTime(name, MyTimeManager::Now());
        if (IsCurrencyPack(shopItem)) DBHelper::SetShopItemWatch(name, DBHelper::GetShopItemWatch(name) + 1);
        return;
    }
    DBUserProperty& progress = *gameData.data;
    if (status.price_unit == EnumName(ShopPriceUnit::key_gold)) ++progress.chest_gold_open_count;
    if (status.price_unit == EnumName(ShopPriceUnit::key_silver)) ++progress.chest_silver_open_count;
    if (status.price_unit == EnumName(ShopPriceUnit::free) && IsCurrencyPack(shopItem))
        DBHelper::SetShopItemFree(name, DBHelper::GetShopItemFree(name) + 1);
}

// A gold pack is priced in hours of patrol gold, so that it keeps pace with the player.
void ScaleGoldPack(const DBShopItem& shopItem, OfferData& bundle) {
    if (shopItem.category != EnumName(ShopCategory::Gold)) return;
    // The box's gold is multiplied by the hourly rate in thousandths: 2500 at 1200 gold an hour
    // gives 2500 * 1200 / 1000 = 3000. The product is taken in 64 bits, since 2,000,000 * 1200
    // would overflow an int, and the division comes last so that no fraction is lost early.
    bundle.gold = static_cast<int>(int64_t{bundle.gold} * DBHelper::GetGoldPatrolHourly() / 1000);
}

BaseRewardResponse GrantSale(const Shared<DBGameData>& gameData, const std::string& itemCode,
                             const Shared<OfferData>& bundle, const EventParams& customData) {
    const auto reward = GetReward(bundle, gameData, kShop, customData);
    RecordPurchase(itemCode, kShop);
    SaveGranted(gameData, reward);
    return DoneWith(reward);
}

// Rolls the row's own box with a bonus of 1. The first purchase's box and the pity boxes are not
// considered, since those rules live in ChooseForOne and ChooseForTen.
BaseRewardResponse GrantBought(const PurchaseItemData& purchase, const DBShopItem& shopItem, bool ingame) {
    const auto gameData = DBHelper::GetGameData();
    const auto bundle = ShopBoxes::Roll(shopItem, shopItem.box, 1);
    if (!bundle) SimpleLog::Log("GachaBox offer null: " + shopItem.box);
    const auto reward = GetReward(bundle, gameData, kShop, {{"item_id", shopItem.name_code}});
    SaveGranted(gameData, reward);
    RecordPurchase(shopItem.name_code, kShop, &purchase);
    // Every row sold for money is granted here, so its purchase is recorded here, once: the product's extra rewards
    // and the acquisition report.
    TKGameLog::LogPurchaseEvent(TKGameLogCode::shop_purchase_item,
                                {{"item_id", shopItem.name_code},
                                 {"item_type", shopItem.category},
                                 {"price", purchase.price},
                                 {"iap_id", purchase.iap_id}},
                                purchase);
    // The shop counter is part of the save and moves after SaveGranted, so the SaveGameData below
    // is what stores it.
    DBHelper::SetShopBuy(shopItem.name_code, DBHelper::GetShopBuy(shopItem.name_code) + 1);
    if (ingame && reward && !reward->equipments.empty())
        MessageBus::Post(NotificationKey::OnPurchaseEquipsIngame, {}, {{"equipment", reward->equipments}});
    DBHelper::SaveGameData(gameData);
    return DoneWith(reward);
}

}  // namespace

BaseRewardResponse BuyShopItem(const DBShopItem& shopItem, const ShopSaleStatus& status, bool watchAds,
                               float bonusSChance) {
    const auto gameData = DBHelper::GetGameData();
    const EventParams customData{{"item_id", shopItem.name_code}};
    if (!watchAds) {
        if (const auto refusal = TakePrice(gameData, status.price_unit, status.price, customData))
            return RefusedAs<BaseRewardResponse>(*refusal);
    }
    CountTake(*gameData, shopItem, status, watchAds);

    // ChooseForOne moves the pity counters as it picks, so call it once for each sale and only
    // after the price is taken. A call just to preview the box would count as a purchase.
    const std::string box = ShopBoxes::ChooseForOne(shopItem, bonusSChance);
    const auto bundle = ShopBoxes::Roll(shopItem, box, bonusSChance);
    if (bundle) ScaleGoldPack(shopItem, *bundle);
    return GrantSale(gameData, shopItem.name_code, bundle, customData);
}

BaseRewardResponse Buy10ShopItem(const DBShopItem& shopItem, const ShopSaleStatus& status, bool watchAds,
                                 float bonusSChance) {
    const auto gameData = DBHelper::GetGameData();
    const std::string itemCode = "10_" + shopItem.name_code;
    const EventParams customData{{"item_id", itemCode}};
    if (!watchAds) {
        if (const auto refusal = TakePrice(gameData, status.alt_price_unit, status.alt_price, customData))
            return RefusedAs<BaseRewardResponse>(*refusal);
    } else if (status.ads_available) {
        DBHelper::SetChestTime(shopItem.name_code, MyTimeManager::Now());
    }

    // The threshold is the same for the whole pull, but ChooseForTen moves the counter at each
    // roll, so a pity box can fall inside it. With the counter at 45 and a threshold of 50, the
    // fifth roll gives the pity box and resets the counter, and the other five leave it at 5.
    const int threshold = ShopBoxes::PityThreshold(shopItem, bonusSChance);
    // One bundle gathers the rolls, so the pull makes one record and one save instead of ten.
    auto total = MakeShared<OfferData>();
    for (int roll = 0; roll < kRollsOfATenPull; ++roll)
        total->AddOffer(ShopBoxes::Roll(shopItem, ShopBoxes::ChooseForTen(shopItem, threshold), bonusSChance));
    // An advert as the alternate price takes nothing in TakePrice, so the chest is stamped here
    // even when watchAds is false.
    if (status.alt_price_unit == EnumName(ShopPriceUnit::ad))
        DBHelper::SetChestTime(shopItem.name_code, MyTimeManager::Now());
    return GrantSale(gameData, itemCode, total, customData);
}

BaseRewardResponse BuyShopDailyItem(const DBShopItem& shopItem, const ShopDailyStatus& status) {
    const auto gameData = DBHelper::GetGameData();
    const std::string& name = shopItem.name_code;
    const auto deal = gameData->data->GetShopDailyItem(name);
    if (!deal) return RefusedAs<BaseRewardResponse>(Refused());

    const auto entries = OfferData::GetListItemRewardData(deal->reward_data);
    EventParams customData{{"item_id", name}, {"shop_item_id", name}};
    // Filled in before the price is taken, because the payment receives these fields too. Only the
    // first entry is named, and an empty list leaves both fields out.
    if (!entries.empty()) {
        customData["item_type"] = EnumName(entries.front().type);
        customData["item_name_code"] = entries.front().e_name_code;
    }
    if (const auto refusal = TakePrice(gameData, status.price_unit, status.price, customData))
        return RefusedAs<BaseRewardResponse>(*refusal);

    // The counts move only after payment. The deal is written back into the game before
    // SaveGranted, so that its new buy_count is there when the reward is saved.
    DBHelper::SetShopBuy(name, DBHelper::GetShopBuy(name) + 1);
    ++deal->buy_count;
    const auto reward = GetReward(deal->reward_data, gameData, kShop, customData);
    RecordPurchase(name, kShop);
    gameData->data->SaveShopDailyItem(name, deal);
    SaveGranted(gameData, reward);
    return DoneWith(reward);
}

Task<BaseRewardResponse> PurchaseShopItem(PurchaseItemData purchase, DBShopItem shopItem, bool ingame,
                                          float /*bonusSChance*/) {
    Completion<BaseRewardResponse> done;
    // GrantBought runs to its end inside this call, saving included, so the item is granted even
    // if the caller drops the task.
    done.Complete(GrantBought(purchase, shopItem, ingame));
    return done.GetTask();
}

}  // namespace OfflineLogic
