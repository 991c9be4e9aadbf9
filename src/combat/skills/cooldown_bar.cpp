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

// A slim bar in canvas units; the canvas turns a hundred of them into one world unit.
void BuildCooldownBar(CooldownBar& bar) {
    using namespace kit;
    Node& canvas = bar.GetNode().AddChild("Canvas");
    canvas.SetLocalScale(0.01f);
    Bar(Tone::Confirm, 1).Size(70, 9).With<UiWorldCanvas>().Into(bar.m_ImgMainProgress).ApplyTo(canvas);
}

}  // namespace

GV_TEMPLATE(CooldownBar::kPath, BuildCooldownBar);
