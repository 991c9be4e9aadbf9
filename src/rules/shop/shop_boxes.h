#pragma once

#include <string>

#include "engine/core/shared.h"

struct DBShopItem;
struct OfferData;

// Which loot table a purchase rolls. The item's counter counts purchases since its last pity box, and "alt_" before
// its name counts towards the second pity box; a new counter gives the first purchase's box. Both counters are
// stored in the save's shop counters, which the caller saves.
namespace OfflineLogic::ShopBoxes {

// A single buy: the second pity box wins over the first, and that over the first purchase's box.
std::string ChooseForOne(const DBShopItem& shopItem, float bonusSChance);
// One roll of a ten-pull: here the first pity box wins over the second.
std::string ChooseForTen(const DBShopItem& shopItem, int pityThreshold);
// Purchases from one pity box to the next: fewer with a bonus. 0, for none, when the division has no finite result.
int PityThreshold(const DBShopItem& shopItem, float bonusSChance);

// The fuse offer's piece for the fuse row on offer, else a roll of `box`.
Shared<OfferData> Roll(const DBShopItem& shopItem, const std::string& box, float bonusSChance);

}  // namespace OfflineLogic::ShopBoxes
