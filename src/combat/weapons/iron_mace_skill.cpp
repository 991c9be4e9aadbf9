#include "combat/weapons/iron_mace_skill.h"

#include "app/pools/game_prefab_manager.h"
#include "combat/hero/hero_controller.h"
#include "combat/skills/hero_weapon_container.h"
#include "combat/skills/melee_projectile.h"
#include "combat/weapons/skill_catalogue.h"
#include "combat/weapons/weapon_picture.h"
#include "data/catalogue/heroes/hero_model.h"
#include "engine/animation/rig.h"
#include "foundation/sound/sound_config.h"

namespace {

// The facing of a direction; none faces right.
float Facing(Vec2 direction) {
    return direction == Vec2{0, 0} ? 0 : AngleOf(direction);
}

}  // namespace

void IronMaceSkill::LoadPrefabs() {
    const Ref<HeroWeaponContainer> rack =
        m_Hero && m_Hero->m_WeaponContainer ? m_Hero->m_WeaponContainer->Get<HeroWeaponContainer>() : nullptr;
    if (rack) m_DMGBoxContainer = rack->ironMaceContainer;
    if (!m_IronMaceProjectile) m_IronMaceProjectile = Prefab<MeleeProjectile>::Load(kBashPath);
    if (m_IronMaceProjectile) GamePrefabManager::CreateRecyleBin(m_IronMaceProjectile, 10);
}

void IronMaceSkill::SetSkill(const Shared<PerkModel>& perk) {
    LoadPrefabs();
    HeroActiveSkill::SetSkill(perk);
    if (!m_Hero) return;
    m_Hero->m_AutoAim = false;
    m_Hero->m_ManualAim = true;
    UseSkill();
    ShowCooldownBar();
}

void IronMaceSkill::ActivateSkill() {
    HeroActiveSkill::ActivateSkill();
    m_IsUsingSkill = false;
    if (m_DMGBoxContainer) m_DMGBoxContainer->SetActive(true);
}

void IronMaceSkill::DeactivateSkill() {
    HeroActiveSkill::DeactivateSkill();
    if (m_DMGBoxContainer) m_DMGBoxContainer->SetActive(false);
}

void IronMaceSkill::SetIncreaseStat(const ActivePerkStat& row) {
    HeroActiveSkill::SetIncreaseStat(row);
    if (m_Hero && m_Hero->m_HeroData->m_WeaponDmgX2) m_CurrentSkillStat.dmgRatio *= 2;
}

void IronMaceSkill::InitAnim() {
    if (!m_Hero || !m_Hero->m_SkeletonAnim) return;
    Rig& rig = *m_Hero->m_SkeletonAnim;
    rig.m_OnEvent.Add(this, [this](const TrackEntry& entry, std::string_view event) { BashEvent(entry, event); });
    rig.m_OnComplete.Add(this, [this](const TrackEntry& entry) { DoneBash(entry); });
    if (rig.HasAnimation(kAttackAnim)) animationTime = rig.DurationOf(kAttackAnim);
}

void IronMaceSkill::DeInitAnim() {
    if (!m_Hero || !m_Hero->m_SkeletonAnim) return;
    m_Hero->m_SkeletonAnim->m_OnEvent.Remove(this);
    m_Hero->m_SkeletonAnim->m_OnComplete.Remove(this);
}

void IronMaceSkill::UseSkill() {
    if (!m_Hero || !m_Hero->IS_ACTIVE || !m_Active || m_IsUsingSkill) return;
    m_IsUsingSkill = true;
    Slash();
}

void IronMaceSkill::Slash() {
    HeroController& hero = *m_Hero;
    if (!hero.IS_ALIVE || !m_DMGBoxContainer) {
        m_IsUsingSkill = false;
        return;
    }
    if (hero.m_OnFreezing) {
        EnterCooldown();
        return;
    }
    const float size = (std::max(hero.m_HeroDataCurrent->m_Stat_BonusBulletRange, 0.0f) + 1) * m_CurrentSkillStat.size;
    m_SizeScale = {size, size};
    m_DMGBoxContainer->SetLocalScale(m_SizeScale);
    hero.SetAim(hero.Position() + hero.m_MoveDirection);
    m_DMGBoxContainer->SetLocalRotation(Facing(hero.m_MoveDirection));
    hero.DoAnimAttack(1);
}

void IronMaceSkill::BashEvent(const TrackEntry&, std::string_view event) {
    if (!m_IsUsingSkill || event != kAttackAnim) return;
    DoBash();
}

void IronMaceSkill::DoBash() {
    PlayBashSound();
    isBackward = m_Hero->m_MoveDirection.x < 0;
    BashProjectile(m_DMGBoxContainer->Position(), m_Hero->m_MoveDirection, isBackward);
}

void IronMaceSkill::PlayBashSound() {
    SoundConfig::getInstance().PlaySoundIronMace();
}

void IronMaceSkill::BashProjectile(Vec2 position, Vec2 direction, bool backward) {
    if (!m_IronMaceProjectile) return;
    const Ref<MeleeProjectile> bash = m_IronMaceProjectile.Spawn(position, Facing(direction));
    if (!bash) return;
    bash->GetNode().SetLocalScale(m_SizeScale);
    bash->m_Knockback = m_CurrentSkillStat.knockback;
    bash->m_Hero = m_Hero;
    bash->m_Source = perkName;
    if (bash->m_MeleeDmgBox) {
        bash->m_MeleeDmgBox->SetOwnerSkill(*this);
        bash->m_MeleeDmgBox->SetAnimSkin(m_SkinName);
        bash->m_MeleeDmgBox->m_IsDoubleKnockback = m_Hero->m_HeroData->m_X2Knockback;
    }
    bash->StartMove(m_AnimName, backward);
}

void IronMaceSkill::DoneBash(const TrackEntry& entry) {
    if (!m_IsUsingSkill || entry.Name() != kAttackAnim) return;
    EnterCooldown();
}

void IronMaceSkill::EnterCooldown() {
    currentCooldown = cooldownValue = WeaponCooldown();
    m_IsUsingSkill = false;
}

void IronMaceSkill::StopSkill() {
    StopAllRoutines();
    m_IsUsingSkill = false;
    if (m_Hero) m_Hero->EndAiming();
}

void LethalSwingSkill::SetSkill(const Shared<PerkModel>& perk) {
    IronMaceSkill::SetSkill(perk);
    if (m_Hero) HoldEvolvedWeapon(*m_Hero, "LethalSwingIg", "LethalSwing");
}

void LethalSwingSkill::PlayBashSound() {
    SoundConfig::getInstance().PlaySoundIronMace2();
}

GV_SKILL(IronMaceSkill, IronMace);
GV_SKILL(LethalSwingSkill, LethalSwing);
