#pragma once

#include <functional>

#include "engine/async/task.h"
#include "engine/core/shared.h"

struct DBShopItem;

// Buys an offer of the season event or of a mini event by its price unit: an advert, gems after a confirmation, gold
// or keys at once, or money through the store. `count` raises the event's counter of the row by one just before the
// grant, so that the grant's own save holds both and a kill can lose neither, and lowers it again when the grant is
// refused; a skipped advert or a declined confirmation counts nothing. Afterwards the shop hears of the row
// ("OnShopUpdateItem"), which screens take only as a cue to redraw.
namespace EventOfferBuy {

Task<bool> Buy(Shared<DBShopItem> row, std::function<void(int by)> count);

}  // namespace EventOfferBuy
