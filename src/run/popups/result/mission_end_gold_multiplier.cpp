/*
 * Moves a needle over a bar with an endless tween, while a routine reads its place each frame and
 * lights the label of the band under it. DoSpin resets the gauge and starts both. DecideNumber
 * stops both and reads the needle once more, and CurrentMultiplier then keeps that number until
 * the next ResetState or spin.
 */
#include "run/popups/result/mission_end_gold_multiplier.h"

#include "engine/tween/tweens.h"
#include "engine/ui/ui_rect.h"

// Each band is a quarter of the bar and owns its upper edge: 0.25 still gives 2, 0.26 gives 3.
// Ratios below 0 fall to 2, above 1 to 5.
int MissionEndGoldMultiplier::MultiplierAt(float ratio) {
    if (ratio <= 0.25f) return 2;
    if (ratio <= 0.5f) return 3;
    if (ratio <= 0.75f) return 4;
    return 5;
}

// A bar without width counts as ratio 0, which avoids the division and yields x2.
float MissionEndGoldMultiplier::NeedleRatio() const {
    const float width = UiRect::Of(*m_ProgressBG).Width();
    return width > 0 ? UiRect::Of(*arrowOBJ).AnchoredPosition().x / width : 0;
}

void MissionEndGoldMultiplier::ResetState() {
    StopSpin();
    for (const Ref<Node>& label : {m_X2Text, m_X3Text, m_X4Text, m_X5Text, m_X2Free, m_X3Free, m_X4Free, m_X5Free})
        label->SetActive(false);
    UiRect& needle = UiRect::Of(*arrowOBJ);
    needle.SetAnchoredPosition({0, needle.AnchoredPosition().y});
    currentMultiplier = 2;
}

void MissionEndGoldMultiplier::DoSpin(bool free) {
    ResetState();
    DoSpinTween();
    RestartRoutine(m_Cycle, RewardCycle(free));
}

// To and fro forever on the real clock, so the pause behind the screen does not stop it.
void MissionEndGoldMultiplier::DoSpinTween() {
    UiRect& needle = UiRect::Of(*arrowOBJ);
    const Vec2 end{UiRect::Of(*m_ProgressBG).Width(), needle.AnchoredPosition().y};
    m_Sweep = Tweens::MoveAnchored(needle, end, m_MoveTime)
                  .SetEase(Ease::Linear)
                  .SetLoops(Tween::kForever, LoopMode::Yoyo)
                  .InRealTime();
}

Routine MissionEndGoldMultiplier::RewardCycle(bool free) {
    while (true) {
        ShowBand(free);
        co_await NextFrame();
    }
}

// free picks the row (false 0, true 1) and the multiplier less 2 the column, so 4 lights index 2,
// the x4 label. The other row is left alone, as ResetState has hidden it.
void MissionEndGoldMultiplier::ShowBand(bool free) {
    currentMultiplier = MultiplierAt(NeedleRatio());
    const Ref<Node> labels[2][4] = {{m_X2Text, m_X3Text, m_X4Text, m_X5Text}, {m_X2Free, m_X3Free, m_X4Free, m_X5Free}};
    for (int band = 0; band < 4; ++band) labels[free][band]->SetActive(band == currentMultiplier - 2);
}

void MissionEndGoldMultiplier::DecideNumber(bool free) {
    StopSpin();
    ShowBand(free);
}

void MissionEndGoldMultiplier::StopSpin() {
    m_Sweep.Kill();
    StopRoutine(m_Cycle);
}
