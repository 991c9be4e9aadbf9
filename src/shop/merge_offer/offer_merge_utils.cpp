/*
 * Decides whether the merge offer can show, and builds its icon entries, bundle and time text from
 * the worn weapon. The weapon's rarity picks the shop row, so the row changes with the weapon.
 * Nothing is kept between calls: each function looks up the weapon or row that it needs, and a
 * caller that needs a steady answer has to hold on to the result.
 */
#include "shop/merge_offer/offer_merge_utils.h"

#include "data/catalogue/equipment/db_player_equipment_item.h"
#include "data/catalogue/equipment/player_equipment.h"
#include "data/config/config_values.h"
#include "data/enums/item_rarity.h"
#include "data/rewards/item_reward_data.h"
#include "data/rewards/offer_data.h"
#include "data/save/progress.h"
#include "data/shop/shop.h"
#include "engine/time/wall_clock.h"
#include "shop/catalogue/shop_utils.h"

namespace OfferMergeUtils {

bool CheckShouldShow() {
    if (DBHelper::GetConfigInt("enable_offer_merge", 1) <= 0) return false;
    const Shared<DBPlayerEquipmentItem> weapon = GetCurOfferEquipment();
    if (!weapon) return false;
    // Both ends of the range count: with the defaults, rarities 2 and 9 pass while 1 and 10 do
    // not.
    if (weapon->rarity < DBHelper::GetConfigInt("min_offer_merge_rarity", 2) ||
        weapon->rarity > DBHelper::GetConfigInt("max_offer_merge_rarity", 9))
        return false;
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data || gameData->data->count_seri_lose <= 1) return false;
    const Shared<DBShopItem> row = GetShopItem(weapon->rarity);
    if (!row || !row->data) return false;
    // A max_buy below 1 sets no limit. With a max_buy of 1, the first counted buy ends the offer.
    if (row->data->max_buy >= 1 && DBHelper::GetShopBuy(row->name_code) >= row->data->max_buy) return false;
    return ShopOfferUtils::CheckTimeAvail(true, *row, "");
}

Shared<DBShopItem> GetShopItem(int equipmentRarity) {
    // The enum's name is part of the row's name, so renaming an ItemRarity value changes which row
    // is looked up.
    return DBHelper::GetShopItemByNameCode("OfferMerge_" + EnumName(static_cast<ItemRarity>(equipmentRarity)));
}

Shared<DBPlayerEquipmentItem> GetCurOfferEquipment() {
    const Shared<DBPlayerEquipment> worn = DBHelper::GetPlayerEquipment();
    if (!worn || worn->weapon.empty()) return nullptr;
    return DBHelper::GetDBPlayerEquipmentFromDB(worn->weapon);
}

Shared<ItemRewardData> GetCurOfferRewardData() {
    const Shared<DBPlayerEquipmentItem> weapon = GetCurOfferEquipment();
    if (!weapon) return nullptr;
    return ShareCopy(WeaponEntry(*weapon, weapon->rarity));
}

// The rarity is passed apart from the weapon so that the popup can ask for the same weapon one
// step higher.
ItemRewardData WeaponEntry(const DBPlayerEquipmentItem& weapon, int rarity) {
    ItemRewardData entry(RewardType::equipment, 1);
    entry.e_name_code = weapon.e_name_code;
    entry.rarity = rarity;
    return entry;
}

Shared<OfferData> GetMergeBundle(const DBPlayerEquipmentItem& weapon) {
    auto bundle = MakeShared<OfferData>();
    // Two copies and not three, since the worn weapon is the third piece of the merge.
    for (int copy = 0; copy < 2; ++copy)
        bundle->equipments.push_back({.e_name_code = weapon.e_name_code, .rarity = weapon.rarity});
    bundle->revive = 1;
    return bundle;
}

std::string GetTimeRemainDisplay(int equipmentRarity, bool justShowTime) {
    const Shared<DBShopItem> row = GetShopItem(equipmentRarity);
    if (!row) return "";
    // The row's window counts on the device's clock, so its countdown does too.
    const DateTime now = WallClock::Now();
    return ShopOfferUtils::TimeRemainText(ShopUtils::GetTimeOffer(*row, now), now, justShowTime);
}

}  // namespace OfferMergeUtils
