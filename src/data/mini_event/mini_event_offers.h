#pragma once

#include <optional>

#include "data/mini_event/mini_event_types.h"

struct DBShopItem;

// The packs that each mini event sells in its window, counted against their limit per window.
namespace MiniEventOffers {

// The event whose offers the row is among ("MonopolyOffers", "WhackAMoleOffers"...), or none.
std::optional<MiniEventType> OfferEvent(const DBShopItem& row);
// Counts one granted purchase of an event's offer in the event's window, and saves. The shop calls it once for each
// grant, and never for a purchase that did not go through.
void CountOfferPurchase(const DBShopItem& row);
int BoughtInWindow(MiniEventType type, const DBShopItem& row);
// The window's limit of the row is reached: neither its buy nor its advert button sells any more.
bool IsSoldOut(MiniEventType type, const DBShopItem& row);
// The x2 pack of the window is owned from now on.
void MarkX2Bought(MiniEventType type);

}  // namespace MiniEventOffers
