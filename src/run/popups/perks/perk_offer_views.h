#pragma once

#include "foundation/kit/view.h"

class PopupPerk;

// The parts of the perk offers' layout, bound to the popup they are built into.
namespace PerkOfferViews {

// The run level on a full bar, built over the run's own experience bar: beside the offer's column, which a tablet
// keeps narrower than the screen.
void AddLevelBar(PopupPerk& popup);
// The row of three cards.
kit::View Cards(PopupPerk& popup);
kit::View InfoButton(PopupPerk& popup);
// The free, video and ruby rerolls, all hidden until the offer shows the ones it has.
kit::View Rerolls(PopupPerk& popup);

}  // namespace PerkOfferViews
