#pragma once

#include <string>

#include "engine/async/task.h"
#include "engine/core/shared.h"

struct DBShopItem;

// The pack that buys one more patrol slot, sold for money through the shop's own purchase.
namespace PatrolSlot {

inline constexpr char kPack[] = "AdditionalPatrolSlot";

// The catalogue's row; none when the catalogue lacks it or it has no price.
Shared<DBShopItem> Pack();
// Its price as the store shows it; empty without the row.
std::string PriceLabel();
// Takes the pack and, once it is granted, adds the slot and saves. False when the purchase was refused, which the
// player has been told, or when the row is no money pack.
Task<bool> Buy();

}  // namespace PatrolSlot
