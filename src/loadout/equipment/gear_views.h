#pragma once

#include <optional>

#include "foundation/kit/view.h"

class PanelListEquipments;
class PlayerEquipmentUI;

// The gear views that the Loadout tab and the stand-alone loadout share.
namespace GearViews {

// The six slots that the loadout wears, each an empty frame of its kind with the worn item over it, `size` across:
// weapon, helmet and gloves left of `middle` and armor, belt and boots right of it, or all six in one row without one.
kit::View Slots(Ref<PlayerEquipmentUI>& into, float size, std::optional<kit::View> middle = std::nullopt);
// The gear not worn: the materials held and the sort button over the items and then the merge materials, each section
// a grid of `lanes` columns, which the thumb scrolls together in the height to spare. With a footer the materials have
// the whole width, and the sort button goes under the sections, right of the footer.
kit::View Inventory(Ref<PanelListEquipments>& into, int lanes = 5, std::optional<kit::View> footer = std::nullopt);

}  // namespace GearViews
