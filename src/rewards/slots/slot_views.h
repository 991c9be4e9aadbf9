#pragma once

#include "foundation/kit/kit.h"

// Pieces that the item slots and the reward icons share: all are square and keep their share of a slot of any size.
namespace SlotViews {

// Over the middle of its parent, from `low` to `high` of its width and height.
kit::View Inset(const kit::View& view, float low, float high);
// A picture in the middle that the game sets.
kit::View Art(std::string_view name, float margin = 0.14f);
// A round badge on a corner of the slot, holding a small icon: the part "Icon".
kit::View CornerBadge(std::string_view name, kit::Anchor corner, std::string_view icon = {}, float size = 34);
// The rank badge of the steps between rarities: the part "Digit" is its number.
kit::View RankBadge();

}  // namespace SlotViews
