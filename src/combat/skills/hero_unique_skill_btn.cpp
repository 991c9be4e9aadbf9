/*
 * Shows one skill's state on a button: empty, cooling down or in use. SetSkillData hooks three of
 * the button's methods into the skill's callbacks, and from then on the skill's reports drive the
 * look. currentState remembers what is on show, so a repeated report does not switch the nodes
 * again. Reports change nothing until IS_ENABLE is set, while SetCanActive works regardless of it.
 */
#include "combat/skills/hero_unique_skill_btn.h"

#include <cmath>

#include "combat/skills/hero_active_skill.h"
#include "data/catalogue/perks/perk_model.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_rect.h"
#include "fmt/format.h"
#include "foundation/loaders/images.h"
#include "foundation/text/locale_format.h"

namespace {

void ShowNode(const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

}  // namespace

bool HeroUniqueSkillBtn::SetSkillData(HeroActiveSkill* skill) {
    if (!skill || !skill->m_SkillData || !skill->m_SkillData->m_IsHeroUnique) return false;
    // The previous skill is unhooked before the reference moves on; otherwise it could go on
    // driving this button.
    if (m_SkillData) m_SkillData->ClearSkillBtnCallback();
    m_SkillData = skill;
    if (m_ImageContainer) {
        // The old picture goes even when no new one loads, which leaves the container empty.
        m_ImageContainer->DestroyChildren();
        if (const Sprite picture = GameUtils::LoadImgPerkObject(EnumName(skill->perkName))) {
            Node& image = m_ImageContainer->AddChild("Picture");
            image.Add<UiImage>().SetSprite(picture);
            UiRect::Of(image).Stretch(0);
            image.SetLocalScale(1);
        }
    }
    skill->ClearSkillBtnCallback();
    skill->m_OnUpdateCooldownForSkillBtn = Bind(this, &HeroUniqueSkillBtn::UpdateTimeCount);
    skill->m_OnUsingSkillForSkillBtn = Bind(this, &HeroUniqueSkillBtn::SetIsUsing);
    skill->m_OnSetSkillStateEmpty = Bind(this, &HeroUniqueSkillBtn::SetEmptyState);
    return true;
}

void HeroUniqueSkillBtn::ShowCountDown(bool shown) {
    if (m_ProgressBar) m_ProgressBar->GetNode().SetActive(shown);
    if (m_LbCountTime) m_LbCountTime->GetNode().SetActive(shown);
}

void HeroUniqueSkillBtn::StartCoolDown() {
    // UpdateTimeCount comes through here on every report, so the state check lets only the first
    // one of a cooldown switch the look.
    if (!IS_ENABLE || currentState == SkillBtnState::Cooldown) return;
    currentState = SkillBtnState::Cooldown;
    ShowNode(m_IsUsingSkillImage, false);
    ShowCountDown(true);
    if (m_LbCountTime) m_LbCountTime->SetText(FormatTime(0));
    if (m_ProgressBar) m_ProgressBar->SetFillAmount(0);
}

void HeroUniqueSkillBtn::SetIsUsing() {
    if (!IS_ENABLE || currentState == SkillBtnState::IsUsing) return;
    currentState = SkillBtnState::IsUsing;
    ShowNode(m_IsUsingSkillImage, true);
    ShowCountDown(false);
}

void HeroUniqueSkillBtn::SetEmptyState() {
    if (!IS_ENABLE || currentState == SkillBtnState::None) return;
    currentState = SkillBtnState::None;
    ShowNode(m_IsUsingSkillImage, false);
    ShowCountDown(false);
}

void HeroUniqueSkillBtn::UpdateTimeCount(float timeLeft, float fullCooldown) {
    StartCoolDown();
    // The check inside StartCoolDown returns only from that method, so a disabled button has to be
    // caught here again.
    if (!IS_ENABLE) return;
    timeLeft = std::max(timeLeft, 0.0f);
    if (m_LbCountTime) m_LbCountTime->SetText(FormatTime(timeLeft));
    // With 3 of 12 seconds left the fill is 0.25. A full cooldown of zero or less cannot be
    // divided by and shows a full sweep.
    if (m_ProgressBar) m_ProgressBar->SetFillAmount(fullCooldown > 0 ? timeLeft / fullCooldown : 1);
}

void HeroUniqueSkillBtn::SetCanActive(bool canActive) {
    CAN_ACTIVE = canActive;
    ShowNode(m_ImgShadow, !canActive);
}

std::string HeroUniqueSkillBtn::FormatTime(float seconds) {
    // Below a second the value is rounded to tenths first: 0.42 becomes 4 tenths and gets one
    // decimal, while 0.97 becomes 10 tenths, a whole number, and skips the fixed decimal. From one
    // second up, halves round away from zero, so 2.5 gives 3.
    if (seconds < 1) {
        const float tenths = std::round(seconds * 10);
        return std::fmod(tenths, 10) == 0 ? fmt::format("{}", tenths / 10) : LocaleFormat::Fixed(tenths / 10, 1);
    }
    return fmt::format("{}", std::lround(seconds));
}
