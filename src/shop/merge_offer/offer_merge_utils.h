#pragma once

#include <string>

#include "data/rewards/item_reward_data.h"
#include "engine/core/shared.h"

struct DBPlayerEquipmentItem;
struct DBShopItem;
struct OfferData;

// For a player who keeps losing: two more copies of the worn weapon, at its rarity, so that the three merge into the
// next. The pack is the row "OfferMerge_<rarity>"; it shows after two story losses in a row, for a weapon of a
// rarity in the configured range, while the row's window is open and its buys are not used up.
namespace OfferMergeUtils {

inline constexpr char kKey[] = "offer_merge";

bool CheckShouldShow();
// None for a rarity without a row.
Shared<DBShopItem> GetShopItem(int equipmentRarity);
// The worn weapon; none when none is worn.
Shared<DBPlayerEquipmentItem> GetCurOfferEquipment();
// A weapon's icon entry at a rarity.
ItemRewardData WeaponEntry(const DBPlayerEquipmentItem& weapon, int rarity);
// The worn weapon as an icon's entry.
Shared<ItemRewardData> GetCurOfferRewardData();
// The two copies and a revive, beside the row's own box.
Shared<OfferData> GetMergeBundle(const DBPlayerEquipmentItem& weapon);
// Empty while the row's window is shut; "time_remain: " before the time unless `justShowTime`.
std::string GetTimeRemainDisplay(int equipmentRarity, bool justShowTime);

}  // namespace OfferMergeUtils
