#pragma once

#include "engine/scene/component.h"

// Pops a panel in, or slides it in from beside its resting place, whenever it is switched on, and out again when
// asked. The player can turn these animations off in the settings.
class AnimShowUI : public Component {
public:
    enum class AnimType { None = -1, Scale = 0, MoveLeft = 1, MoveRight = 2, MoveUp = 3, MoveDown = 4 };

    AnimType m_AnimType = AnimType::Scale;
    // Game seconds before the show begins.
    float m_DelayAnim = 0;
    float m_TimeAnim = 0.35f;
    // Switches the node on as the animation starts.
    bool m_ForceSetActive = true;

    void OnEnable() override { StartAnim(true); }

    // With `ignoreTimeScale` it also plays in a pause. A show that starts while one runs keeps the resting place that
    // the first took; a popped-in panel keeps its resting scale for good.
    void StartAnim(bool ignoreTimeScale);
    // Back to scale 0 or off to the side; the node stays switched on, and the next show brings it back to where it
    // rested before.
    void AnimHide();
    bool IsAnimRunning() const { return IS_ANIM_RUNNING; }

private:
    void Prepare();
    void ShowStep();

    Vec2 m_FirstScale{1, 1};
    Vec2 m_FirstPos{0, 0};
    Vec2 m_DeltaMove{0, 0};
    bool IS_ANIM_RUNNING = false;
    // Sent away by AnimHide: where it stands now is no resting place.
    bool m_Hidden = false;
};
