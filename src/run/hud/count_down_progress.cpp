/*
 * Counts a time down frame by frame and shows the share left as a fill. StartCountDown is ignored
 * while a count runs; Update reports the time left and, at zero, the finish.
 */
#include "run/hud/count_down_progress.h"

#include "engine/ui/ui_image.h"

void CountDownProgress::OnStart() {
    if (!COUNTING) SetProgress(INCREASE ? 0 : 1);
}

void CountDownProgress::StartCountDown(float total, float percentStart) {
    if (COUNTING) return;
    m_TimeCount = total;
    // percentStart counts only for a shrinking bar: 10 seconds at 0.5 start with 5 left.
    currentTimeCount = INCREASE ? total : total * percentStart;
    COUNTING = true;
    CAN_USE = false;
    SetProgress(m_TimeCount > 0 ? currentTimeCount / m_TimeCount : 0);
}

void CountDownProgress::Update() {
    if (!COUNTING) return;
    currentTimeCount -= Time::Delta();
    if (currentTimeCount <= 0) {
        currentTimeCount = 0;
        // The flags change before the callbacks, so OnCountDownFinish can already start the next
        // count.
        COUNTING = false;
        CAN_USE = true;
        SetProgress(0);
        CallIfSet(OnCounting, 0.0f);
        CallIfSet(OnCountDownFinish);
        return;
    }
    SetProgress(m_TimeCount > 0 ? currentTimeCount / m_TimeCount : 0);
    CallIfSet(OnCounting, currentTimeCount);
}

void CountDownProgress::SetProgress(float progress) {
    if (!m_ProgressBar) return;
    // The share of the time left: a growing fill shows what has passed.
    m_ProgressBar->SetFillAmount(INCREASE ? 1 - progress : progress);
    if (TINT_COLOR) m_ProgressBar->SetColor(Lerp(colorEnd, colorStart, progress));
}
