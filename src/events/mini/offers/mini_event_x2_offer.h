#pragma once

#include "data/mini_event/mini_event_types.h"
#include "engine/core/callback.h"

// A mini event's x2 offer, sold in the events' shared x2 popup: the pack "X2_Mini_Event_" + the event, which doubles
// the score of every game of the window it is bought in. Owned, the popup closes at once.
namespace MiniEventX2Offer {

void Show(MiniEventType type, Action<bool> onBuySuccess);

}  // namespace MiniEventX2Offer
