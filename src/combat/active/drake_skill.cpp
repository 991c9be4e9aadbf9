/*
 * Manages the single drake that does this skill's fighting. UseSkill sends any old drake away,
 * spawns a new one at the follow point and hands it hero, source and stats before activating it.
 * Later changes reach the drake by copying m_CurrentSkillStat again, because it fires from its own
 * m_AttackAttribute. The subclasses choose the template and follow point and work the gear into
 * the stats.
 */
#include "combat/active/drake_skill.h"

#include "combat/active/drake.h"
#include "combat/hero/hero_controller.h"
#include "combat/skills/hero_weapon_container.h"
#include "combat/skills/skill_template.h"
#include "combat/weapons/skill_catalogue.h"
#include "data/catalogue/heroes/hero_model.h"

void DrakeSkill::LoadDrake(std::string_view path) {
    LoadSkillTemplate(m_DrakePrefab, path, 3);
}

void DrakeSkill::FollowFrostPoint(bool frost) {
    m_FollowsFrostPoint = frost;
}

void FireDrakeSkill::LoadPrefabs() {
    LoadDrake(kDrakePath);
}

void FrostDrakeSkill::LoadPrefabs() {
    FollowFrostPoint(true);
    LoadDrake(kDrakePath);
}

void VaporizerSkill::LoadPrefabs() {
    LoadDrake(kDrakePath);
}

void DrakeSkill::SetSkill(const Shared<PerkModel>& perk) {
    // The template must be there before UseSkill below, which gives up without one.
    LoadPrefabs();
    HeroActiveSkill::SetSkill(perk);
    UseSkill();
}

void DrakeSkill::ActivateSkill() {
    HeroActiveSkill::ActivateSkill();
    // StopSkill empties the reference, so a return after it takes the second branch and spawns a
    // drake; one that is still out simply starts over.
    if (m_DrakeInstance) {
        m_DrakeInstance->SetActive(true);
        m_DrakeInstance->Activate();
    } else {
        UseSkill();
    }
}

void DrakeSkill::LevelUp() {
    HeroActiveSkill::LevelUp();
    if (!m_DrakeInstance) return;
    // The stats go in first, so that the restarted routine fires with them.
    m_DrakeInstance->m_AttackAttribute = m_CurrentSkillStat;
    m_DrakeInstance->ResetDrake();
}

void DrakeSkill::StopSkill() {
    HeroActiveSkill::StopSkill();
    // The reference is emptied before the drake goes back, so the skill never holds on to a drake
    // in the pool.
    if (const Ref<Drake> drake = std::exchange(m_DrakeInstance, {})) drake->DeActivate();
}

void DrakeSkill::UseSkill() {
    if (!m_Hero || !m_Hero->IS_ACTIVE || !m_Active || !m_DrakePrefab) return;
    if (const Ref<Drake> drake = std::exchange(m_DrakeInstance, {})) drake->DeActivate();
    const HeroWeaponContainer* container =
        m_Hero->m_WeaponContainer ? m_Hero->m_WeaponContainer->Get<HeroWeaponContainer>().Get() : nullptr;
    m_TargetTrasform = container
                           ? (m_FollowsFrostPoint ? container->frostDrakeTransform : container->fireDrakeTransform)
                           : Ref<Node>();
    // Without a follow point on the hero the drake keeps to the hero itself.
    if (!m_TargetTrasform) m_TargetTrasform = m_Hero->GetNode();
    m_DrakeInstance = m_DrakePrefab.Spawn(m_TargetTrasform->Position());
    if (!m_DrakeInstance) return;
    m_DrakeInstance->m_TargetMovement = m_TargetTrasform;
    m_DrakeInstance->m_AttackAttribute = m_CurrentSkillStat;
    m_DrakeInstance->m_Hero = m_Hero;
    m_DrakeInstance->m_Source = perkName;
    // Last, because Activate moves the drake to its follow point, subscribes to the hero and
    // starts firing.
    m_DrakeInstance->Activate();
}

void FireDrakeSkill::SetIncreaseStat(const ActivePerkStat& row) {
    HeroActiveSkill::SetIncreaseStat(row);
    if (!m_Hero) return;
    const HeroModel& base = *m_Hero->m_HeroData;
    // A share of the ratio: 0.25 turns 2 into 2.5.
    if (base.m_Stat_FireDrake_DMG > 0) m_CurrentSkillStat.dmgRatio *= 1 + base.m_Stat_FireDrake_DMG;
    if (base.m_Stat_FireDrake_Bullet > 0) m_CurrentSkillStat.projectileCount += base.m_Stat_FireDrake_Bullet;
}

void FrostDrakeSkill::SetIncreaseStat(const ActivePerkStat& row) {
    HeroActiveSkill::SetIncreaseStat(row);
    if (m_Hero && m_Hero->m_HeroData->m_IceDmgIncrease > 0) {
        // Added to the ratio, not multiplied: 0.25 turns 2 into 2.25.
        m_CurrentSkillStat.dmgRatio += m_Hero->m_HeroData->m_IceDmgIncrease;
    }
}

void VaporizerSkill::SetIncreaseStat(const ActivePerkStat& row) {
    HeroActiveSkill::SetIncreaseStat(row);
    if (!m_Hero) return;
    const HeroModel& base = *m_Hero->m_HeroData;
    // Each bonus is floored at zero by itself, so a negative one cannot eat into the other.
    // Bonuses of 0.2 and 0.3 multiply the ratio by 1.5.
    const float bonus = std::max(base.m_IceDmgIncrease, 0.0f) + std::max(base.m_Stat_FireDrake_DMG, 0.0f);
    if (bonus > 0) m_CurrentSkillStat.dmgRatio *= 1 + bonus;
    // The vaporizer fires a fire and a frost bolt for each count, so 4 extra bolts raise the count
    // by 2 and still make 4 more bolts a burst.
    if (base.m_Stat_FireDrake_Bullet > 0) m_CurrentSkillStat.projectileCount += base.m_Stat_FireDrake_Bullet / 2;
}

GV_SKILL(FireDrakeSkill, FireDrake);
GV_SKILL(FrostDrakeSkill, FrostDrake);
GV_SKILL(VaporizerSkill, Vaporizer);
