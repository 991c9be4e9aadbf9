#include "combat/hud/blood_bar.h"

#include <algorithm>

#include "combat/hero/character_base.h"
#include "engine/async/waits.h"
#include "engine/scene/template.h"
#include "engine/time/time.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_world_canvas.h"
#include "foundation/kit/kit.h"

namespace {

constexpr Color kTeamA = Color::Hex(0x31ff00);
constexpr Color kTeamB = Color::Hex(0xff2500);
// The trail closes its gap in this long, whatever the gap.
constexpr float kTrailSeconds = 0.2f;
constexpr float kHideDelay = 0.1f;

}  // namespace

void BloodBar::OnCreate() {
    SetValue(1);
    const Vec2 scale = GetNode().LocalScale();
    m_FirstScale = scale.x == 0 ? Vec2{1, 1} : scale;
}

void BloodBar::SetValue(float value, bool subFX) {
    m_Value = std::min(value, 1.0f);
    if (m_ImgMainProgress) m_ImgMainProgress->SetFillAmount(m_Value);
    if (subFX) {
        UpdateTrail();
    } else {
        StopRoutine(m_Trail);
        if (m_ImgSubProgress) m_ImgSubProgress->SetFillAmount(m_Value);
    }
    if (m_Value > 0) {
        // A hero revived or a decoy out of its pool fills again the bar that folded away when it emptied.
        StopRoutine(m_Hiding);
        if (m_FoldedEmpty) Show();
        return;
    }
    if (!m_HideWhenNoValue) return;
    // A bar that is switched off has nothing to show meanwhile.
    if (IsActive()) {
        RestartRoutine(m_Hiding, HideSoon());
    } else {
        FoldEmpty();
    }
}

// On real time, so that an emptied bar goes even in slow motion or behind a pause.
Routine BloodBar::HideSoon() {
    co_await RealSeconds(kHideDelay);
    FoldEmpty();
}

void BloodBar::FoldEmpty() {
    Hide();
    m_FoldedEmpty = true;
}

void BloodBar::UpdateTrail() {
    if (!IsActive() || !m_ImgSubProgress) return;
    if (m_Value <= 0) {
        StopRoutine(m_Trail);
        m_ImgSubProgress->SetFillAmount(0);
        return;
    }
    const float trail = m_ImgSubProgress->FillAmount();
    // A change the trail does not follow: it jumps.
    if (m_IsDecrease ? m_Value >= trail : m_Value <= trail) {
        StopRoutine(m_Trail);
        m_ImgSubProgress->SetFillAmount(m_Value);
        return;
    }
    RestartRoutine(m_Trail, MoveTrail());
}

Routine BloodBar::MoveTrail() {
    const float frame = std::max(Time::RealDelta(), 1.0f / 120);
    const float target = m_Value;
    const float step = frame * (m_ImgSubProgress->FillAmount() - target) / kTrailSeconds;
    while (m_ImgSubProgress && m_ImgSubProgress->FillAmount() != target) {
        const float next = m_ImgSubProgress->FillAmount() - step;
        m_ImgSubProgress->SetFillAmount(step > 0 ? std::max(next, target) : std::min(next, target));
        if (m_ImgSubProgress->FillAmount() <= 0 && m_HideWhenNoValue) FoldEmpty();
        co_await RealSeconds(frame);
    }
}

void BloodBar::SetColor(PlayTeam team) {
    if (m_ImgMainProgress) m_ImgMainProgress->SetColor(team == PlayTeam::Team_A ? kTeamA : kTeamB);
}

void BloodBar::Show() {
    StopRoutine(m_Hiding);
    m_FoldedEmpty = false;
    GetNode().SetLocalScale(m_FirstScale);
}

void BloodBar::Hide() {
    m_FoldedEmpty = false;
    GetNode().SetLocalScale(Vec2{0, 0});
}

namespace {

// A slim bar in canvas units over the unit's head; the canvas turns a hundred of them into one world unit.
void BuildWorldBloodBar(BloodBar& bar) {
    using namespace kit;
    Node& canvas = bar.GetNode().AddChild("Canvas");
    canvas.SetLocalScale(0.01f);
    Stack(Bar(Tone::Danger, 1).Size(90, 12).Into(bar.m_ImgSubProgress),
          Bar(Tone::Confirm, 1).Size(90, 12).Into(bar.m_ImgMainProgress))
        .With<UiWorldCanvas>()
        .ApplyTo(canvas);
}

}  // namespace

GV_TEMPLATE(std::string(BloodBar::kWorldTemplate), BuildWorldBloodBar);
