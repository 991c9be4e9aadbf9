/*
 * Spawns the witch's eye, hands it the level's beam pattern and the hero's current stats, and
 * passes its callbacks on to the skill button. Both SetSkill overloads load the prefab, run the
 * base setup and find the holder before UseSkill, which needs the prefab and the marker node and
 * quietly returns without them. The eye held in m_EyelaserInstance is the state the rest turns on:
 * ActivateSkill re-arms it if present, and StopSkill gives it up.
 */
#include "combat/unique/witchcraft_laser_skill.h"

#include "combat/hero/hero_controller.h"
#include "combat/skills/hero_dam_boxes.h"
#include "combat/skills/hero_weapon_container.h"
#include "combat/skills/skill_template.h"
#include "combat/weapons/skill_catalogue.h"
#include "data/catalogue/perks/perk_model.h"

void WitchcraftLaserSkill::LoadPrefabs() {
    LoadSkillTemplate(m_EyelaserPrefab, kEyePath, 3);
}

void WitchcraftLaserSkill::FindHolder() {
    // Looked up by name before it is created, so a "PetParent" already in the scene is reused, not
    // doubled.
    if (m_EyeContainer) return;
    m_EyeContainer = Node::Find("PetParent");
    if (!m_EyeContainer) m_EyeContainer = Node::Create("PetParent");
}

void WitchcraftLaserSkill::SetSkill(const Shared<PerkModel>& perk) {
    LoadPrefabs();
    HeroUniqueSkill::SetSkill(perk);
    FindHolder();
    UseSkill();
}

void WitchcraftLaserSkill::SetSkill(const Shared<PerkModel>& perk, int level) {
    LoadPrefabs();
    HeroUniqueSkill::SetSkill(perk, level);
    FindHolder();
    if (m_Hero && m_Hero->m_WeaponContainer) {
        if (const Ref<HeroWeaponContainer> container = m_Hero->m_WeaponContainer->Get<HeroWeaponContainer>()) {
            for (const Ref<Node>& node : container->customGameObjects)
                if (node && node->Name() == "WitchEyelaserPos") m_TargetTrasform = node;
        }
    }
    // A key that is absent keeps the member's present value, at first 2 turns and 90 degrees.
    // Turns are cut to a whole number, so 2.9 gives 2. Level 1 leaves the shoot type as it stands.
    if (const auto& data = perk->m_Data; !data.empty()) {
        if (const float* turns = data.Find("circleTimes")) m_CircleTime = static_cast<int>(*turns);
        if (const float* angle = data.Find("spreadAngle")) m_SpreadAngle = *angle;
        if (level == 2) m_WitchShootType = WitchEyelaserShootType::Spread;
        if (level >= 3) m_WitchShootType = WitchEyelaserShootType::Circular;
    }
    UseSkill();
}

// Run on a new eye and again on one that is reactivated, so a living eye takes the stats as they
// stand now. It needs m_Hero, which UseSkill has checked before an eye can exist.
void WitchcraftLaserSkill::Arm(WitchEyelaser& eye) {
    eye.m_AttackAttribute = m_CurrentSkillStat;
    if (eye.m_PetDmgBox) {
        eye.m_PetDmgBox->SetSkill(*m_Hero, m_CurrentSkillStat.dmgRatio, m_CurrentSkillStat.knockback);
        eye.m_PetDmgBox->m_Source = perkName;
    }
    eye.m_OnSetEmptyState = Bind(this, &WitchcraftLaserSkill::SetSkillEmptyState);
    eye.m_OnUsingSkillForSkillBtn = Bind(this, &WitchcraftLaserSkill::SetIsUsingSkill);
    eye.m_OnUpdateCooldownForSkillBtn = Bind(this, &WitchcraftLaserSkill::UpdateEyelaserCooldown);
}

void WitchcraftLaserSkill::UseSkill() {
    if (!m_Hero || !m_Hero->IS_ACTIVE || !m_Active || !m_EyelaserPrefab || !m_TargetTrasform) return;
    // The old eye is sent back before its reference is overwritten, or it would go on firing
    // beside the new one.
    if (m_EyelaserInstance) m_EyelaserInstance->DeActivate();
    m_EyelaserInstance = m_EyelaserPrefab.Spawn(m_TargetTrasform->Position(), 0, m_EyeContainer.Get());
    if (!m_EyelaserInstance) return;
    WitchEyelaser& eye = *m_EyelaserInstance;
    eye.m_ShootType = m_WitchShootType;
    eye.m_CircularTimes = static_cast<float>(m_CircleTime);
    eye.m_FanSpreadAngle = m_SpreadAngle;
    eye.m_TargetMovement = m_TargetTrasform;
    eye.m_Hero = m_Hero;
    eye.m_Source = perkName;
    Arm(eye);
    eye.Activate();
}

void WitchcraftLaserSkill::ActivateSkill() {
    HeroUniqueSkill::ActivateSkill();
    if (!m_EyelaserInstance) {
        UseSkill();
        return;
    }
    WitchEyelaser& eye = *m_EyelaserInstance;
    eye.SetActive(true);
    Arm(eye);
    eye.Activate();
}

void WitchcraftLaserSkill::StopSkill() {
    HeroUniqueSkill::StopSkill();
    if (m_EyelaserInstance) m_EyelaserInstance->DeActivate();
    // Dropping the reference is what makes the next ActivateSkill summon a new eye.
    m_EyelaserInstance = {};
}

void WitchcraftLaserSkill::SetSkillEmptyState() {
    CallIfSet(m_OnSetSkillStateEmpty);
}

void WitchcraftLaserSkill::UpdateEyelaserCooldown(float left, float full) {
    CallIfSet(m_OnUpdateCooldownForSkillBtn, left, full);
}

void WitchcraftLaserSkill::SetIsUsingSkill() {
    CallIfSet(m_OnUsingSkillForSkillBtn);
}

namespace {

// The eye's follow point floats over the hero's shoulder.
void AddWitchcraftLaser(Node& skills, PerkType perk) {
    SkillCatalogue::Add<WitchcraftLaserSkill>(skills, perk);
    HeroController* hero = skills.Parent() ? skills.Parent()->Get<HeroController>().Get() : nullptr;
    if (!hero || !hero->m_WeaponContainer) return;
    const Ref<HeroWeaponContainer> container = hero->m_WeaponContainer->Get<HeroWeaponContainer>();
    // The name must match the one SetSkill searches for; without it m_TargetTrasform stays empty
    // and no eye is summoned.
    if (container)
        container->customGameObjects.emplace_back(hero->GetNode().AddChild("WitchEyelaserPos", {-0.7f, 1.4f}));
}

}  // namespace

GV_SKILL_SETUP(WitchcraftLaser, AddWitchcraftLaser);
