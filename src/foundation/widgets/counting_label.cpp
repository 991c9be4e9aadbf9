/*
 * Runs a number towards a target in fixed steps and writes it to a label. CountTo sets the
 * direction, the target and the time, then starts Count, a routine that moves countValue by an
 * equal share each step and calls Show. SetValue skips the routine and writes both values at once.
 * The fields are shared by every running count, and OnCreate must have stored the resting scale
 * before the first pulse.
 */
#include "foundation/widgets/counting_label.h"

#include "engine/ui/ui_label.h"

namespace {

constexpr float kShortestCount = 0.1f;
constexpr float kPulse = 1.1f;

}  // namespace

void CountingLabel::OnCreate() {
    if (!lbCount) lbCount = GetNode().Get<UiLabel>();
    originScale = GetNode().LocalScale();
}

void CountingLabel::SetValue(int value) {
    countValue = static_cast<float>(value);
    targetValue = value;
    Show();
}

void CountingLabel::CountTo(int target, float timeCount, Action<> onFinish) {
    if (!GetNode().IsActive()) {
        SetValue(target);
        return;
    }
    onCountFinish = std::move(onFinish);
    isGrow = targetValue < target;
    targetValue = target;
    // The floor keeps the step count above zero: with the default stepTime, a timeCount of 0 gives
    // 0.1 / 0.1 = 1 step, which covers the whole distance.
    totalCountTime = std::max(timeCount, kShortestCount);
    countTime = 0;
    StartRoutine(Count());
}

// Single precision throughout, so that a count from 0 to 7 shows 0, 1, 2, 2, 3, 4, 4, 5, 6 and then 7.
Routine CountingLabel::Count() {
    const float stepValue = (static_cast<float>(targetValue) - countValue) / (totalCountTime / stepTime);
    while (true) {
        GetNode().SetLocalScale(originScale);
        co_await Seconds(stepTime * 0.5f);
        // Each step rests at the normal scale for its first half and is enlarged for its second. A
        // count to the value already shown has a step of 0, so it ends after one step without a
        // pulse.
        if (stepValue != 0) GetNode().SetLocalScale(originScale * kPulse);
        countValue += stepValue;
        countTime += stepTime;
        const float target = static_cast<float>(targetValue);
        const bool reached = isGrow ? countValue >= target : countValue <= target;
        const bool finished = reached || countTime >= totalCountTime;
        if (finished) {
            // Landing on the exact target removes the rounding error that repeated adding leaves,
            // which the whole-number cut in Show could turn into one too few.
            countValue = target;
            countTime = totalCountTime;
        }
        Show();
        co_await Seconds(stepTime * 0.5f);
        if (finished) {
            // The pulse stays until the next count starts.
            if (onCountFinish) onCountFinish();
            co_return;
        }
    }
}

void CountingLabel::Show() {
    if (lbCount) lbCount->SetText(fmt::format("{}", static_cast<int64_t>(countValue)));
}
