/*
 * Draws the experience fill with two effects over it: a short white blink below full, and a
 * looping colour cycle at full. SetValue chooses between them, and each effect keeps its own tween
 * so that it can be stopped. Show and Hide work through the node's scale and leave it active.
 */
#include "run/hud/exp_bar.h"

#include <algorithm>
#include <array>

#include "engine/tween/tweens.h"
#include "engine/ui/ui_image.h"

namespace {

// The rainbow that a full bar runs through, a tenth of a second for each.
constexpr std::array kCycle{
    Color::Hex(0xffff00), Color::Hex(0xffaa00), Color::Hex(0xff5500), Color::Hex(0xff0000), Color::Hex(0xff0055),
    Color::Hex(0xff00aa), Color::Hex(0xff00ff), Color::Hex(0xaa00ff), Color::Hex(0x5500ff), Color::Hex(0x0000ff),
    Color::Hex(0x0055ff), Color::Hex(0x00aaff), Color::Hex(0x00ffff), Color::Hex(0x00ffaa), Color::Hex(0x00ff55),
    Color::Hex(0x00ff00), Color::Hex(0x4bff00), Color::Hex(0xaaff00),
};
constexpr float kColorStep = 0.1f;
constexpr float kBlinkStep = 0.1f;

}  // namespace

void EXPBar::OnCreate() {
    SetValue(1);
    if (m_ImgBlink) m_ImgBlink->SetColor(Color::White().WithAlpha(0));
    const Vec2 scale = GetNode().LocalScale();
    // Show restores this scale, so a node that starts at zero falls back to 1; otherwise it would
    // stay invisible for good.
    m_FirstScale = scale.x == 0 ? Vec2{1, 1} : scale;
    if (m_ImgCompletedProgress) {
        m_ImgCompletedProgress->SetFillAmount(1);
        m_ImgCompletedProgress->SetActive(false);
    }
    // SetValue(1) above has started the colour cycle, which must not run before a real value
    // arrives.
    tweeningColor.Kill();
}

void EXPBar::SetValue(float value) {
    if (m_ImgBlink) m_ImgBlink->SetColor(Color::White().WithAlpha(0));
    m_Value = std::min(value, 1.0f);
    if (m_ImgMainProgress) m_ImgMainProgress->SetFillAmount(m_Value);
    tweeningColor.Kill();
    // This tests the value as passed, so 1.2 is drawn as 1 and counts as full.
    const bool full = value >= 1;
    if (m_ImgCompletedProgress) m_ImgCompletedProgress->SetActive(full);
    full ? StartColorCycle() : Blink();
}

void EXPBar::StartColorCycle() {
    if (!m_ImgCompletedProgress) return;
    UiImage& image = *m_ImgCompletedProgress;
    Tween cycle = Tweens::Sequence(*this);
    for (const Color color : kCycle) cycle = cycle.Append(Tweens::Tint(image, color, kColorStep));
    // Eighteen colours and the closing pause, at 0.1 seconds each, make a round of 1.9 seconds.
    tweeningColor = cycle.AppendInterval(kColorStep).SetLoops(Tween::kForever).InRealTime();
}

void EXPBar::Blink() {
    if (!m_ImgBlink) return;
    UiImage& image = *m_ImgBlink;
    // Values can arrive faster than the 0.2 seconds a blink takes, and two blinks would tint the
    // same image at once.
    tweeningBlink.Kill();
    tweeningBlink = Tweens::Sequence(*this)
                        .Append(Tweens::Tint(image, Color::White(), kBlinkStep))
                        .Append(Tweens::Tint(image, Color::White().WithAlpha(0), kBlinkStep))
                        .AppendCallback([&image] { image.SetColor(Color::Clear()); });
}

void EXPBar::Show() {
    // A Hide still waiting from a delayed call would otherwise close the bar just shown.
    CancelInvoke("Hide");
    GetNode().SetLocalScale(m_FirstScale);
}

void EXPBar::Hide() {
    GetNode().SetLocalScale(Vec2{0, 0});
    tweeningColor.Kill();
}
