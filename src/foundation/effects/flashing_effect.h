#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

class PaintedRenderer;

// Washes a sprite or a figure out to a colour for a moment when it is hit. Hits during a flash do not restart it, so
// a stream of hits blinks once per flash.
class FlashingEffect : public Component {
public:
    // Game seconds of one flash.
    float duration = 0.1f;
    // The renderer on the same node unless set.
    Ref<PaintedRenderer> m_SpriteRenderer;
    Color flashingColor{1, 1, 1};

    void OnCreate() override;
    void OnDestroy() override { m_Sequence.Complete(); }

    void Flash();
    bool IsFlashing() const;

private:
    void SetBlink(float amount);

    Tween m_Sequence;
    float nextTimeFlash = 0;
};
