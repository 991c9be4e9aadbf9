/*
 * Keeps the gold offer's state in the player's game data, as a pack number and a count of packs
 * taken, and answers whether the offer may show. The pack number ties the parts together: it is
 * the level of a row in the upgrade price table, it completes the shop row's name, and 0 means
 * that no pack is set. Callers first let a shortfall pick a pack and then ask CanShowOfferGold.
 */
#include "shop/gold_offer/offer_gold_utils.h"

#include "data/catalogue/equipment/db_equipment_upgrade.h"
#include "data/catalogue/equipment/equipment.h"
#include "data/config/config_values.h"
#include "data/offers/offer_state.h"
#include "data/save/progress.h"
#include "data/shop/shop.h"
#include "shop/offers/offer_window.h"

namespace OfferGoldUtils {

namespace {

// None without a player.
OfferGoldData* Offer() {
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data) return nullptr;
    // The record is made on first use, so even a plain read can add an empty one to the game data.
    if (!gameData->data->offer_gold_data) gameData->data->offer_gold_data = MakeShared<OfferGoldData>();
    return gameData->data->offer_gold_data.Get();
}

int MaxBuy() {
    return DBHelper::GetConfigInt("offer_gold_max_buy", 1);
}

}  // namespace

OfferWindow Window() {
    return OfferWindow(kKey);
}

void CheckValidOfferGold(int gold_need) {
    if (GetCurrentOfferGoldPack() >= 1) return;
    const std::vector<Shared<DBEquipmentUpgrade>> prices = DBHelper::GetListEquipmentUpgrades();
    if (prices.empty()) return;
    // The last row is the fallback, which also covers a table with fewer than ten rows.
    Shared<DBEquipmentUpgrade> chosen = prices.back();
    // Looks at indexes 9, 19, 29 and so on. For a shortfall of 500 it stops at the first of them
    // priced 5000 or more.
    for (size_t at = 9; at < prices.size(); at += 10) {
        // Widened before multiplying, since ten times a shortfall of 300,000,000 does not fit a
        // 32-bit int.
        if (prices[at]->price >= 10 * static_cast<int64_t>(gold_need)) {
            chosen = prices[at];
            break;
        }
    }
    SetCurrentOfferGoldPack(chosen->level);
}

bool CanShowOfferGold() {
    // CheckShouldShow must run first: it may reset the pack to 0, and the second test has to see
    // that.
    return CheckShouldShow() && GetCurrentOfferGoldPack() > 0;
}

bool CheckShouldShow() {
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    if (!gameData || gameData->level < DBHelper::GetConfigInt("gold_offer_enable_level", 5)) return false;
    if (GetCurrentBuyCount() >= MaxBuy() || !GetShopItem()) return false;
    if (CheckGoldOfferTimeAvail()) return true;
    RemoveOfferGoldPack();
    return false;
}

bool CheckGoldOfferTimeAvail() {
    return Window().CheckTimeAvail();
}

Shared<DBShopItem> GetShopItem() {
    return DBHelper::GetShopByNameCode("OfferGold_" + std::to_string(GetCurrentOfferGoldPack()));
}

std::string GetTimeRemainDisplay() {
    return GetShopItem() ? Window().GetTimeRemainDisplay() : "";
}

int GetCurrentOfferGoldPack() {
    const OfferGoldData* offer = Offer();
    return offer ? offer->offer_gold_pack : 0;
}

void SetCurrentOfferGoldPack(int gold_pack) {
    OfferGoldData* offer = Offer();
    // A set pack is not replaced; RemoveOfferGoldPack has to clear it first.
    if (offer && offer->offer_gold_pack < 1 && offer->current_buy < MaxBuy()) offer->offer_gold_pack = gold_pack;
}

void RemoveOfferGoldPack() {
    if (OfferGoldData* offer = Offer()) offer->offer_gold_pack = 0;
}

int GetCurrentBuyCount() {
    const OfferGoldData* offer = Offer();
    return offer ? offer->current_buy : 0;
}

void SetCurrentBuyCount(int count) {
    if (OfferGoldData* offer = Offer()) offer->current_buy = count;
}

}  // namespace OfferGoldUtils
