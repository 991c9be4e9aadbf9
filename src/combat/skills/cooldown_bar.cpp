#include "combat/skills/cooldown_bar.h"

#include <algorithm>

#include "engine/scene/template.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_world_canvas.h"
#include "foundation/kit/kit.h"

void CooldownBar::OnCreate() {
    SetValue(1);
    const Vec2 scale = GetNode().LocalScale();
    m_FirstScale = scale.x == 0 ? Vec2{1, 1} : scale;
    if (m_ImgMainProgress) m_ImgMainProgress->SetColor(BAR_COLOR);
}

void CooldownBar::SetValue(float value, bool /*subFX*/) {
    m_Value = std::min(value, 1.0f);
    if (m_ImgMainProgress) m_ImgMainProgress->SetFillAmount(m_Value);
    if (m_SliderMain) m_SliderMain->SetValue(m_Value);
}

void CooldownBar::Show() {
    CancelInvoke("Hide");
    GetNode().SetLocalScale(m_FirstScale);
}

void CooldownBar::Hide() {
    GetNode().SetLocalScale(0);
}

namespace {

constexpr float kWidth = 60, kHeight = 12, kClock = 18, kGap = 3;
constexpr int kSegments = 4;

// A slim bar in canvas units; the canvas turns a hundred of them into one world unit. A clock and the notches of its
// segments tell it from the hit points under the feet, which share its colour.
void BuildCooldownBar(CooldownBar& bar) {
    using namespace kit;
    Node& canvas = bar.GetNode().AddChild("Canvas");
    canvas.SetLocalScale(0.01f);
    const auto notch = [](int i) {
        return Tinted(shapes::kRounded, palette::kInk)
            .Named("Notch")
            .Size(2, kHeight)
            .At(Anchor::Left, {kWidth * static_cast<float>(i + 1) / kSegments - 1, 0});
    };
    // The clock hangs to the left of a bar that is centred over the head, as the hit points are under the feet.
    Row({.gap = kGap}, Icon(icons::kClock, kClock).Named("Clock"),
        Bar(Tone::Confirm, 1).Size(kWidth, kHeight).Into(bar.m_ImgMainProgress).Add(Times(kSegments - 1, notch)),
        Spacer(kClock))
        .With<UiWorldCanvas>()
        .ApplyTo(canvas);
}

}  // namespace

GV_TEMPLATE(CooldownBar::kPath, BuildCooldownBar);
