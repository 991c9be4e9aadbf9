#include "foundation/effects/flashing_effect.h"

#include "engine/render/painted_renderer.h"
#include "engine/tween/tweens.h"

void FlashingEffect::OnCreate() {
    if (!m_SpriteRenderer) m_SpriteRenderer = GetNode().Get<PaintedRenderer>();
    SetBlink(0);
}

void FlashingEffect::Flash() {
    if (Time::Now() < nextTimeFlash) return;
    m_Sequence.Complete();
    // One tween that shows the flash as it starts and ends it as it completes: a hit makes no sequence of steps.
    m_Sequence =
        Tweens::Custom(*this, duration, {}).OnStart([this] { SetBlink(1); }).OnComplete([this] { SetBlink(0); });
    nextTimeFlash = Time::Now() + duration;
}

bool FlashingEffect::IsFlashing() const {
    return m_SpriteRenderer && m_SpriteRenderer->Flash() > 0;
}

void FlashingEffect::SetBlink(float amount) {
    if (!m_SpriteRenderer) return;
    m_SpriteRenderer->SetFlashColor(flashingColor.WithAlpha(1));
    m_SpriteRenderer->SetFlash(amount);
}
