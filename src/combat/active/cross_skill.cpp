/*
 * Keeps one aura in step with the skill's state instead of counting down a cooldown. Taking the
 * perk, coming back and levelling up all end in UseSkill, which copies the current ratio and size
 * into the aura and restarts it. StopSkill hides the same aura without destroying it, so the next
 * UseSkill can show it again.
 */
#include "combat/active/cross_skill.h"

#include "combat/active/cross_effect.h"
#include "combat/hero/hero_controller.h"
#include "combat/weapons/skill_catalogue.h"
#include "data/catalogue/heroes/hero_model.h"
#include "data/catalogue/perks/perk_model.h"
#include "engine/scene/prefab.h"

void CrossSkill::SetSkill(const Shared<PerkModel>& perk) {
    HeroActiveSkill::SetSkill(perk);
    if (m_CrossEffect) {
        m_CrossEffect->m_Hero = m_Hero;
        m_CrossEffect->m_Source = perkName;
    }
    UseSkill();
}

void CrossSkill::ActivateSkill() {
    HeroActiveSkill::ActivateSkill();
    UseSkill();
}

void CrossSkill::LevelUp() {
    HeroActiveSkill::LevelUp();
    UseSkill();
}

void CrossSkill::UseSkill() {
    if (!m_SkillData ||
        (m_SkillData->m_PerkName != PerkType::Cross && m_SkillData->m_PerkName != PerkType::HolyCross)) {
        StopSkill();
        return;
    }
    if (!m_CrossEffect) return;
    CrossEffect& aura = *m_CrossEffect;
    aura.m_DmgRatio = m_CurrentSkillStat.dmgRatio;
    aura.GetNode().SetLocalScale(m_CurrentSkillStat.size);
    aura.ResetData();
    // Ratio, scale and timer are refreshed even while the hero or skill is inactive; only the
    // start waits, and ActivateSkill comes back here for it.
    if (m_Hero && m_Hero->IS_ACTIVE && m_Active) {
        aura.SetActive(true);
        aura.StartEffect();
    }
}

void CrossSkill::StopSkill() {
    HeroActiveSkill::StopSkill();
    if (!m_CrossEffect) return;
    m_CrossEffect->End();
    m_CrossEffect->SetActive(false);
}

void CrossSkill::SetIncreaseStat(const ActivePerkStat& row) {
    HeroActiveSkill::SetIncreaseStat(row);
    if (!m_Hero) return;
    const HeroModel& gear = *m_Hero->m_HeroData;
    float multiplier = 0;
    if (gear.m_Stat_Cross_RangeDMG > 0) {
        m_CurrentSkillStat.size *= 0.75f;
        multiplier = gear.m_Stat_Cross_RangeDMG;
    }
    if (gear.m_Stat_Cross_DMG > 0) multiplier += gear.m_Stat_Cross_DMG;
    if (multiplier > 1) m_CurrentSkillStat.dmgRatio *= multiplier;
}

namespace {

// The aura rides on the skill's own node, so that it moves with the hero and hides with the skill.
void WearAura(CrossSkill& skill, const char* path) {
    skill.m_CrossEffect = Prefab<CrossEffect>::Load(path).Instantiate({.parent = &skill.GetNode()});
    // It stays hidden until UseSkill finds both hero and skill active.
    skill.m_CrossEffect->SetActive(false);
}

}  // namespace

GV_SKILL_SETUP(Cross, [](Node& skills, PerkType perk) {
    WearAura(SkillCatalogue::Add<CrossSkill>(skills, perk), CrossSkill::kAuraPath);
});
GV_SKILL_SETUP(HolyCross, [](Node& skills, PerkType perk) {
    WearAura(SkillCatalogue::Add<CrossSkill>(skills, perk), CrossSkill::kHolyAuraPath);
});
