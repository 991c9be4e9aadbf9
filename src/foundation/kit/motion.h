#pragma once

#include "engine/ui/ui_element.h"

namespace kit {

// Keeps a screen from standing dead still. It moves only what is drawn, by the real time since it was switched on, so
// it costs nothing unseen, never moves a control from under a finger and leaves the node free for tweens.
class Motion final : public UiElement {
public:
    enum class Kind { PopIn, Pulse, Bob, Spin };

    // `amount` is the delay of a pop in seconds, or the speed of a spin in degrees a second.
    explicit Motion(Kind kind, float amount = 0) : m_Kind(kind), m_Amount(amount) {}

    void OnEnable() override { m_Start = Time::RealNow(); }
    void Decorate(UiDrawState& state) override;

private:
    Kind m_Kind;
    float m_Amount;
    float m_Start = 0;
};

}  // namespace kit
