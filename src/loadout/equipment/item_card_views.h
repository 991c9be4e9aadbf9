#pragma once

#include "foundation/kit/kit.h"

class ItemCard;

// The one frame of every close-up of an item: the name on the title ribbon, the close button, the picture beside the
// rarity, what the kind adds and the main stat, then the perk lines. Each popup hands in what is its own.
namespace ItemCardViews {

struct Parts {
    kit::View close;    // bound to the popup
    kit::View picture;  // the item's picture
    kit::Views above;   // between the title and the picture
    kit::Views facts;   // under the rarity's name, above the main stat
    kit::Views story;   // between the picture and the perks
    kit::Views below;   // under the perks
};

void ItemDialog(kit::ScreenRoot root, ItemCard& card, const Parts& parts);

}  // namespace ItemCardViews
