#pragma once

#include <vector>

#include "engine/core/callback.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

class AnimShowUI;
class UiLabel;

// The entrance of a banner that announces something granted during a run: it grows in, its two texts fade in, and
// after `duration` seconds of game time it goes the same way and calls `hide`. With a duration of 0 or less it
// stays. Both texts take the title's colour and start see-through.
Tween PlayAppliedBanner(Node& banner, UiLabel& title, UiLabel& msg, const std::vector<Ref<AnimShowUI>>& anims,
                        float duration, Action<> hide);
