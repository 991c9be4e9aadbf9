/*
 * Drives a reel strip with a tween from 0 to 1, turning each step into a height between `from` and
 * 0.
 */
#include "run/offers/reel_slide.h"

#include "engine/tween/tweens.h"
#include "engine/ui/ui_rect.h"

Tween SlideReelDown(const Object& owner, Ref<Node> strip, float from, float seconds, float overshoot, Clock clock) {
    // The tween stays linear because EasedInOutBack already shapes the movement.
    return Tweens::Value(owner, 0.0f, 1.0f, seconds,
                         [strip, from, overshoot](float t) {
                             if (strip)
                                 UiRect::Of(*strip).SetAnchoredPosition({0, from * (1 - EasedInOutBack(t, overshoot))});
                         })
        .SetEase(Ease::Linear)
        .SetClock(clock);
}
