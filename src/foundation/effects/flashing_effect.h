#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

class PaintedRenderer;

// Washes a sprite or a figure out to a colour for a moment when it is hit. Hits during a flash do not restart it, so
// a stream of hits blinks once per flash. A flash begins at the next pass of the game's tweens and lasts its game
// seconds as a tween would, but every flash under way is kept in one list, since a crowd under fire flashes some
// hundreds of times a second.
class FlashingEffect : public Component {
public:
    // Game seconds of one flash.
    float duration = 0.1f;
    // The renderer on the same node unless set.
    Ref<PaintedRenderer> m_SpriteRenderer;
    Color flashingColor{1, 1, 1};

    void OnCreate() override;
    void OnDestroy() override { Finish(); }

    void Flash();
    bool IsFlashing() const;

private:
    friend class Flashes;
    enum class State { Off, Waiting, On };

    void SetBlink(float amount);
    // A pass of the tweens' clock.
    void Advance(float delta);
    // Shows and ends at once what is under way.
    void Finish();

    float nextTimeFlash = 0;
    State m_State = State::Off;
    float m_Length = 0;
    double m_Elapsed = 0;
    // By a pause of all tweens that came while it was under way.
    bool m_Held = false;
};
