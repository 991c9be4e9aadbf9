#pragma once

#include <functional>

#include "engine/async/task.h"
#include "engine/core/shared.h"

struct DBShopItem;

// Buys an offer of the season event or of a mini event by its price unit: an advert, gems after a confirmation, gold
// or keys at once, or money through the store. `onGranted` runs exactly once, when the row has been granted and before
// its reveal, so that the event counts a purchase in the same save; a skipped advert, a declined confirmation or a
// failed purchase grant nothing and count nothing. Afterwards the shop hears of the row ("OnShopUpdateItem"), which
// screens take only as a cue to redraw.
namespace EventOfferBuy {

Task<bool> Buy(Shared<DBShopItem> row, std::function<void()> onGranted);

}  // namespace EventOfferBuy
