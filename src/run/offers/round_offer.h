#pragma once

#include <string>

#include "engine/async/routine.h"
#include "engine/core/shared.h"

class Component;
struct DBAdBoost;
struct DBRoom;

// What a story run may offer once its first round is cleared, as the world's first room rolls it: the travelling
// merchant with its goods, then a boost for an advert. Each waits until the run is on and no perk popup is up or
// waiting, and the run's popup queue goes on as each closes.
namespace RoundOffer {

// The room whose boxes a story world's first round rolls.
constexpr int kRoom = 1;

struct Offers {
    std::string merchantBoxId;  // the box that brought the merchant, and the merchant drawn through it
    std::string merchantId;
    Shared<DBAdBoost> boost;
};

// A merchant without a stock is no offer. Its goods are drawn as it opens, so that none is a perk on its cards.
Offers Roll(const DBRoom& room);
// Both waiting offers shown in turn; the routine ends once the last has closed.
Routine Present(Offers offers, int world);
// What the round controller calls as a round ends (`round` from 0): for a story run's first round with another to
// follow, rolls the world's room and presents what it brought, on the host's routines.
void OnRoundCleared(Component& host, int round, int rounds);

}  // namespace RoundOffer
