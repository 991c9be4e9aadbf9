#pragma once

#include "engine/scene/component.h"

class UiLabel;

// A number that counts to its new value in visible steps, pulsing on each: points filling a piggy bank.
class CountingLabel : public Component {
public:
    // The label on the same node unless set.
    Ref<UiLabel> lbCount;
    // Seconds of one step; a count of totalCountTime takes totalCountTime / stepTime steps.
    float stepTime = 0.1f;

    void OnCreate() override;

    // Shows `value` at once.
    void SetValue(int value);
    // Counts to `target` over about `timeCount` seconds (at least 0.1). A hidden label shows the target at once and
    // does not call back. A count already running is not stopped: both move the same value.
    void CountTo(int target, float timeCount, Action<> onCountFinish = {});

    float CountValue() const { return countValue; }
    int TargetValue() const { return targetValue; }

private:
    Routine Count();
    void Show();

    Vec2 originScale{1, 1};
    float countValue = 0;
    int targetValue = 0;
    float countTime = 0;
    float totalCountTime = 1;
    bool isGrow = true;
    Action<> onCountFinish;
};
