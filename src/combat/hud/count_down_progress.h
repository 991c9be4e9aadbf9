#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

class UiImage;

// The cooldown of a skill button, as a fill. It counts game time.
class CountDownProgress : public Component {
public:
    Ref<UiImage> m_ProgressBar;
    bool INCREASE = true;  // the fill grows; otherwise it shrinks
    bool TINT_COLOR = false;
    Color colorStart{1, 1, 1, 1};
    Color colorEnd{1, 1, 1, 1};
    Action<> OnCountDownFinish;
    Action<float> OnCounting;  // with the seconds left

    float m_TimeCount = 2;
    float currentTimeCount = 0;  // up from 0, or down to 0 for a shrinking fill
    bool COUNTING = false;
    bool CAN_USE = true;

    void OnStart() override;
    void Update() override;

    // Ignored while counting. Only a shrinking fill starts from `percentStart`.
    void StartCountDown(float total, float percentStart = 1);
    // Sets the fill itself: the skill is ready once it is full, or empty for a shrinking one.
    void SetProgress(float progress);
};
