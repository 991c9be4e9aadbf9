/*
 * StartCountDown arms the timer, Update moves it within 0 and the total, and SetProgress draws the
 * fill and derives CAN_USE from it. COUNTING is cleared before OnCountDownFinish is called, so a
 * handler may start the next countdown.
 */
#include "combat/hud/count_down_progress.h"

#include <algorithm>

#include "engine/ui/ui_image.h"

void CountDownProgress::OnStart() {
    if (!COUNTING) SetProgress(INCREASE ? 1 : 0);
}

void CountDownProgress::StartCountDown(float total, float percentStart) {
    if (COUNTING) return;
    m_TimeCount = total;
    // A shrinking fill with a total of 10 and a percentStart of 0.5 begins at 5.
    currentTimeCount = INCREASE ? 0 : total * percentStart;
    COUNTING = true;
    if (TINT_COLOR && m_ProgressBar) m_ProgressBar->SetColor(colorStart);
}

void CountDownProgress::Update() {
    if (!COUNTING) return;
    const float total = std::max(m_TimeCount, 0.0f);
    currentTimeCount = std::clamp(currentTimeCount + (INCREASE ? Time::Delta() : -Time::Delta()), 0.0f, total);
    // Exact comparison works because clamp returns the bound itself.
    if (currentTimeCount == (INCREASE ? total : 0)) COUNTING = false;
    CallIfSet(OnCounting, INCREASE ? total - currentTimeCount : currentTimeCount);
    // A cooldown of no length is over at once.
    SetProgress(total > 0 ? currentTimeCount / total : INCREASE ? 1 : 0);
    if (CAN_USE) CallIfSet(OnCountDownFinish);
}

void CountDownProgress::SetProgress(float progress) {
    if (m_ProgressBar) {
        m_ProgressBar->SetFillAmount(progress);
        if (TINT_COLOR) m_ProgressBar->SetColor(Lerp(colorStart, colorEnd, progress));
    }
    CAN_USE = INCREASE ? progress >= 1 : progress <= 0;
}
