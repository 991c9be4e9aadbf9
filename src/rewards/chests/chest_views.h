#pragma once

#include "foundation/kit/kit.h"

class ChestAnimation;
class Rig;

// The stage that both chest reveals share: turning light, the chest, and a place for the rewards over its mouth.
namespace ChestViews {

// A chest rig that `chest` drives, on a stage `size` units square.
kit::View Chest(ChestAnimation& chest, float size);
// The burst behind a revealed item, in `effect`.
kit::View Burst(Ref<Rig>& effect, float size);

}  // namespace ChestViews
