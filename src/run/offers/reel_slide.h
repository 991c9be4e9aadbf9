#pragma once

#include "engine/scene/component.h"
#include "engine/time/time.h"
#include "engine/tween/tween.h"

// The slot reels of the run's offers: a strip raised `from` units runs back down to rest at 0, winding back and
// settling past it by `overshoot`. It goes with `owner`.
Tween SlideReelDown(const Object& owner, Ref<Node> strip, float from, float seconds, float overshoot, Clock clock);
