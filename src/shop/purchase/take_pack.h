#pragma once

#include <optional>
#include <string>

#include "data/rewards/base_response.h"
#include "engine/async/task.h"
#include "engine/core/shared.h"

struct DBShopItem;
struct PurchaseItemData;

// Taking a pack with its buy button: the player pays for a catalogue row with money (its unit, or a chest's ten-pull
// unit, is "usd"; the caller has checked it) and the rules grant its loot table, counting one buy of the row and
// saving. The shop's packs and chests, and every offer that sells a row (gold, merge, limited, piggy bank, remove-ads,
// patrol slot), take it here; an offer's flow reads
//
//     const BaseRewardResponse taken = co_await ShopPacks::TakePack(row, {.isOffer = true});
//     if (taken.success != 1) co_return;  // refused, and the player has been told why
//     ... the offer's own steps ...
//     co_await RewardShower(taken.data, true).ShowReward(true);
//
// The flow buys through the store (`StorePurchase`, which asks on the store's sheet and counts the spending), shows
// the loading overlay, grants, hides the overlay, shows a refusal (a cancel on the sheet is one that says nothing), and
// logs the shop buy ("S2") and the purchase ("O2" for an offer, else "S4").
// What the screens redraw, which quest counters the buy feeds and the reveal stay with the caller.
//
// A product that the rules grant in their own way (a pass, a monthly card, a growth fund) takes `TakeProduct` and
// hands the purchase to its own rule.
namespace ShopPacks {

struct PackTake {
    bool isOffer = false;
    bool ingame = false;  // the pieces it gives also reach the running mission
    float bonusSChance = 1;
    std::string location = "shop";  // where the spending is counted
};

Task<BaseRewardResponse> TakePack(Shared<DBShopItem> row, PackTake take);

// The store's purchase of a product without a row to grant; none when the player cancels on the store's sheet.
Task<std::optional<PurchaseItemData>> TakeProduct(std::string productId, float priceUsd, std::string location);

}  // namespace ShopPacks
