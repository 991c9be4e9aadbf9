#pragma once

#include <string>

#include "data/shop/shop_status.h"
#include "engine/async/task.h"
#include "engine/core/ref.h"
#include "engine/core/shared.h"

class Node;
struct DBShopItem;

// Turns a tap on a buy button into a completed sale: it reads the row's price now, asks for what the price needs (a
// watched ad, a ruby confirmation), has the rules take the price and grant the loot, reveals the reward, feeds the
// quest, achievement, challenge and event counters, logs, and tells the screens ("OnUpdateMoney", "OnShopUpdateItem").
// `buyItem` is the tapped view, which the ruby confirmation copies as its picture; none shows the message instead.
//
// One sale runs at a time: a tap while another sale waits for its ad, confirmation or reveal starts nothing, so a
// double tap buys once.
namespace ShopHelper {

// Any row but a daily deal. An offer (`isOffer`) logs its purchase as an offer's; one bought in a run does not ask the
// shop to redraw.
Task<> ClickBuy(Shared<DBShopItem> row, bool isOffer, bool isIngameOffer, Ref<Node> buyItem);
// One of today's deals.
Task<> ClickBuyShopDaily(Shared<DBShopItem> row);

// One chest, for its price or, with `clickAds`, by ad while an ad is offered. `bonusSChance` brings the pity box
// sooner.
Task<> ClickOpenChest(Shared<DBShopItem> row, Ref<Node> buyItem, bool clickAds, float bonusSChance);
// Ten chests for the row's alternative price.
Task<> ClickOpen10Chest(Shared<DBShopItem> row, Ref<Node> buyItem, bool clickAds, float bonusSChance);

// The sales themselves, after the ad or the confirmation. Each answers whether it sold.
Task<bool> BuyShopItem(Shared<DBShopItem> row, ShopSaleStatus status, bool watchAds, float bonusSChance);
Task<bool> BuyShopItem(Shared<DBShopItem> row, ShopDailyStatus status, bool watchAds);
Task<bool> Buy10ShopItem(Shared<DBShopItem> row, ShopSaleStatus status, float bonusSChance);

// Whether a sale is under way.
bool IsBusy();

void UpdateMoney();
void UpdateItem(const std::string& nameCode);

}  // namespace ShopHelper
