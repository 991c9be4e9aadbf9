/*
 * Runs the cycle of use, delay, cast and cooldown, and reports the cooldown to the skill button.
 * m_IsCasting holds the cycle together: UseSkill raises it, EnterCooldown lowers it, and a raised
 * flag blocks a second use.
 */
#include "combat/unique/unique_skill_cycle.h"

#include "combat/hero/hero_controller.h"
#include "data/catalogue/perks/perk_model.h"

void ShownCooldownSkill::EnterCooldown() {
    HeroActiveSkill::EnterCooldown();
    // Read after the base call has started the cooldown, so the button gets the full length beside
    // the time left.
    m_CooldownValue = currentCooldown;
}

void ShownCooldownSkill::Update() {
    HeroActiveSkill::Update();
    if (!IsCasting() && m_OnUpdateCooldownForSkillBtn) m_OnUpdateCooldownForSkillBtn(currentCooldown, m_CooldownValue);
}

void CastingUniqueSkill::SetSkill(const Shared<PerkModel>& perk) {
    LoadPrefabs();
    HeroUniqueSkill::SetSkill(perk);
    UseSkill();
}

void CastingUniqueSkill::SetSkill(const Shared<PerkModel>& perk, int level) {
    LoadPrefabs();
    HeroActiveSkill::SetSkill(perk, level);
    if (!perk->m_Data.empty()) ReadParameters();
    UseSkill();
}

void CastingUniqueSkill::ActivateSkill() {
    HeroUniqueSkill::ActivateSkill();
    // A flag left raised would make UseSkill refuse every later cast, so activation and stopping
    // both lower it.
    m_IsCasting = false;
}

void CastingUniqueSkill::UseSkill() {
    if (!m_Hero || !m_Hero->IS_ACTIVE || !m_Active || m_IsCasting) return;
    m_IsCasting = true;
    if (m_OnUsingSkillForSkillBtn) m_OnUsingSkillForSkillBtn();
    WaitToCallFunc(kCastDelay, false, [this] {
        Cast();
        EnterCooldown();
    });
}

void CastingUniqueSkill::StopSkill() {
    HeroUniqueSkill::StopSkill();
    m_IsCasting = false;
}

void CastingUniqueSkill::EnterCooldown() {
    ShownCooldownSkill::EnterCooldown();
    m_IsCasting = false;
}
