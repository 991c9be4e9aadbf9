/*
 * Grows a vine patch where the hero stands, first as soon as the perk is set and then with each
 * use. SetSkill loads the prefab before UseSkill needs it, and UseSkill starts the next cooldown
 * even when SpawnVines grows nothing.
 */
#include "combat/active/thornvines_skill.h"

#include <algorithm>

#include "combat/active/thornvines.h"
#include "combat/hero/hero_controller.h"
#include "combat/skills/skill_template.h"
#include "combat/weapons/skill_catalogue.h"
#include "data/catalogue/heroes/hero_model.h"

void ThornvinesSkill::LoadPrefabs() {
    if (!m_ThornvinesPrefab) m_ThornvinesPrefab = Prefab<Thornvines>::Load(kVinesPath);
    PoolSkillTemplate(m_ThornvinesPrefab, 5);
}

void ThornvinesSkill::SetSkill(const Shared<PerkModel>& perk) {
    LoadPrefabs();
    HeroActiveSkill::SetSkill(perk);
    UseSkill();
}

void ThornvinesSkill::UseSkill() {
    if (!m_Hero || !m_Hero->IS_ACTIVE || !m_Active) return;
    SpawnVines();
    EnterCooldown();
}

void ThornvinesSkill::SpawnVines() {
    if (!m_Hero->IS_ALIVE || !m_ThornvinesPrefab) return;
    const Ref<Thornvines> vines = m_ThornvinesPrefab.Spawn(m_Hero->Position());
    if (!vines) return;
    const float bonus = std::max(0.0f, m_Hero->m_HeroDataCurrent->m_Stat_BonusBulletRange);
    // A range bonus of 0.2 on a size of 1.5 gives a scale of 1.8.
    vines->GetNode().SetLocalScale((bonus + 1) * m_CurrentSkillStat.size);
    vines->m_Hero = m_Hero;
    vines->m_Source = perkName;
    vines->m_DmgRatio = m_CurrentSkillStat.dmgRatio;
    // Comes last, since hits read the hero and ratio set above.
    vines->Deploy();
}

GV_SKILL(ThornvinesSkill, Thornvines);
