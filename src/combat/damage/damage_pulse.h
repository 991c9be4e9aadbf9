#pragma once

#include "engine/core/ref.h"
#include "engine/physics/collider.h"
#include "engine/time/time.h"

// An area that hurts whoever stands in it once every `interval` seconds: when the interval is up its trigger is
// switched off and at once on again, so that everyone still inside enters it anew and is hit once more. Advances
// `elapsed` by this frame; without a trigger the time still runs and nobody is hit.
inline void PulseDamageArea(const Ref<Collider>& trigger, float& elapsed, float interval) {
    elapsed += Time::Delta();
    if (elapsed < interval) return;
    elapsed = 0;
    if (!trigger) return;
    trigger->SetEnabled(false);
    trigger->SetEnabled(true);
}
