#include "combat/weapons/old_sword_skill.h"

#include "app/pools/game_prefab_manager.h"
#include "combat/hero/hero_anim_utils.h"
#include "combat/hero/hero_controller.h"
#include "combat/hero/hero_hitbox_controller.h"
#include "combat/skills/cooldown_bar.h"
#include "combat/skills/hero_weapon_container.h"
#include "combat/skills/melee_projectile.h"
#include "combat/weapons/skill_catalogue.h"
#include "combat/weapons/sword_blast.h"
#include "combat/weapons/weapon_picture.h"
#include "data/catalogue/heroes/hero_model.h"
#include "data/catalogue/weapons/weapon_model.h"
#include "engine/animation/rig.h"
#include "foundation/sound/sound_config.h"

namespace {

constexpr const char* kTimedAttack = "attack_melee_1";

std::string AttackAnim(const HeroController& hero) {
    return HeroAnimUtils::GetAttackAnim(hero.m_CurrentWeapon ? hero.m_CurrentWeapon->m_Pose : WeaponPoseType::gun1);
}

// The facing of a direction; none faces right.
float Facing(Vec2 direction) {
    return direction == Vec2{0, 0} ? 0 : AngleOf(direction);
}

}  // namespace

void OldSwordSkill::LoadPrefabs() {
    const Ref<HeroWeaponContainer> rack =
        m_Hero && m_Hero->m_WeaponContainer ? m_Hero->m_WeaponContainer->Get<HeroWeaponContainer>() : nullptr;
    if (rack) m_DMGBoxContainer = rack->oldSwordContainer;
    if (!m_OldSwordProjectile) m_OldSwordProjectile = Prefab<MeleeProjectile>::Load(kSlashPath);
    if (m_OldSwordProjectile) GamePrefabManager::CreateRecyleBin(m_OldSwordProjectile, 10);
    LoadSwordWavePref();
}

void OldSwordSkill::LoadSwordWavePref() {
    if (!m_SwordWavePref) m_SwordWavePref = Prefab<SwordBlast>::Load(kWavePath);
    if (m_SwordWavePref) GamePrefabManager::CreateRecyleBin(m_SwordWavePref, 15);
}

void OldSwordSkill::SetSkill(const Shared<PerkModel>& perk) {
    LoadPrefabs();
    HeroActiveSkill::SetSkill(perk);
    if (!m_Hero) return;
    m_Hero->m_AutoAim = false;
    m_Hero->m_ManualAim = true;
    UseSkill();
    ShowCooldownBar();
}

void OldSwordSkill::ActivateSkill() {
    HeroActiveSkill::ActivateSkill();
    m_IsUsingSkill = false;
    if (m_DMGBoxContainer) m_DMGBoxContainer->SetActive(true);
}

void OldSwordSkill::DeactivateSkill() {
    HeroActiveSkill::DeactivateSkill();
    if (m_DMGBoxContainer) m_DMGBoxContainer->SetActive(false);
}

void OldSwordSkill::SetIncreaseStat(const ActivePerkStat& row) {
    HeroActiveSkill::SetIncreaseStat(row);
    if (!m_Hero) return;
    if (m_Hero->m_HeroData->m_SwordPlus) ++m_CurrentSkillStat.projectileCount;
    if (m_Hero->m_HeroData->m_WeaponDmgX2) m_CurrentSkillStat.dmgRatio *= 2;
}

void OldSwordSkill::InitAnim() {
    if (!m_Hero || !m_Hero->m_SkeletonAnim) return;
    Rig& rig = *m_Hero->m_SkeletonAnim;
    rig.m_OnEvent.Add(this, [this](const TrackEntry& entry, std::string_view event) { SwordSlashEvent(entry, event); });
    rig.m_OnComplete.Add(this, [this](const TrackEntry& entry) { DoneSlash(entry); });
    if (rig.HasAnimation(kTimedAttack)) animationTime = rig.DurationOf(kTimedAttack);
}

void OldSwordSkill::DeInitAnim() {
    if (!m_Hero || !m_Hero->m_SkeletonAnim) return;
    m_Hero->m_SkeletonAnim->m_OnEvent.Remove(this);
    m_Hero->m_SkeletonAnim->m_OnComplete.Remove(this);
}

void OldSwordSkill::UseSkill() {
    if (!m_Hero || !m_Hero->IS_ACTIVE || !m_Active || m_IsUsingSkill) return;
    m_IsUsingSkill = true;
    Slash();
}

void OldSwordSkill::Slash() {
    HeroController& hero = *m_Hero;
    if (!hero.IS_ALIVE || !m_DMGBoxContainer) {
        m_IsUsingSkill = false;
        return;
    }
    const HeroModel& live = *hero.m_HeroDataCurrent;
    const float size = (std::max(live.m_Stat_BonusBulletRange, 0.0f) + 1) * m_CurrentSkillStat.size;
    m_SizeScale = {size, size};
    m_DMGBoxContainer->SetLocalScale(m_SizeScale);
    m_DMGBoxContainer->SetLocalRotation(Facing(hero.m_MoveDirection));
    direction = hero.m_MoveDirection;
    counterDirection = -direction;
    slashFront = true;
    m_SpeedScale = m_CurrentSkillStat.speed * (live.m_Stat_BonusBulletSpeed + 1);
    currentSlashCount = 0;
    m_AttackSpeedMultiplier = animationTime * static_cast<float>(m_CurrentSkillStat.projectileCount - 1) + 1;
    PerformSlash();
}

void OldSwordSkill::PerformSlash() {
    isBackward = m_Hero->m_MoveDirection.x < 0;
    m_Hero->DoAnimAttack(m_AttackSpeedMultiplier);
}

void OldSwordSkill::SwordSlashEvent(const TrackEntry&, std::string_view event) {
    if (!m_IsUsingSkill || !m_Hero || event != AttackAnim(*m_Hero)) return;
    DoSlash();
}

void OldSwordSkill::DoSlash() {
    PlaySlashSound();
    SlashProjectile(m_DMGBoxContainer->Position(), slashFront ? direction : counterDirection, isBackward);
    ShootSwordWave();
    slashFront = !slashFront;
}

void OldSwordSkill::PlaySlashSound() {
    SoundConfig::getInstance().PlaySoundOldSword();
}

void OldSwordSkill::SlashProjectile(Vec2 position, Vec2 angle, bool backward) {
    if (!m_OldSwordProjectile) return;
    const Ref<MeleeProjectile> slash = m_OldSwordProjectile.Spawn(position, Facing(angle));
    if (!slash) return;
    slash->GetNode().SetLocalScale(m_SizeScale);
    slash->m_Knockback = m_CurrentSkillStat.knockback;
    slash->m_Hero = m_Hero;
    slash->m_Source = perkName;
    if (slash->m_MeleeDmgBox) {
        slash->m_MeleeDmgBox->SetOwnerSkill(*this);
        slash->m_MeleeDmgBox->SetAnimSkin(m_SkinName);
    }
    slash->StartMove(m_AnimName, !slashFront != backward);
}

void OldSwordSkill::ShootSwordWave() {
    if (!m_Hero->m_HeroData->m_SwordWave || !m_SwordWavePref) return;
    const Vec2 from = m_Hero->m_HitBox ? m_Hero->m_HitBox->Position() : m_Hero->Position();
    const Ref<SwordBlast> wave = m_SwordWavePref.Spawn(from);
    if (!wave) return;
    wave->GetNode().SetLocalScale(m_SizeScale);
    wave->m_Knockback = m_CurrentSkillStat.knockback;
    wave->m_Hero = m_Hero;
    wave->m_Source = perkName;
    wave->m_DmgRatio = m_CurrentSkillStat.dmgRatio;
    wave->GetNode().SetPosition(m_DMGBoxContainer->Position());
    const float angle = Facing(direction) + (slashFront ? 0 : 180);
    wave->StartMove(FromAngle(angle), m_SpeedScale);
}

void OldSwordSkill::DoneSlash(const TrackEntry& entry) {
    if (!m_IsUsingSkill || !m_Hero || entry.Name() != AttackAnim(*m_Hero)) return;
    ++currentSlashCount;
    if (currentSlashCount < m_CurrentSkillStat.projectileCount) {
        PerformSlash();
    } else {
        m_IsUsingSkill = false;
        EnterCooldown();
    }
}

void OldSwordSkill::EnterCooldown() {
    currentCooldown = cooldownValue = WeaponCooldown();
    m_IsUsingSkill = false;
}

void OldSwordSkill::StopSkill() {
    StopAllRoutines();
    m_IsUsingSkill = false;
    if (m_Hero) m_Hero->EndAiming();
}

void AmethystBladeSkill::SetSkill(const Shared<PerkModel>& perk) {
    OldSwordSkill::SetSkill(perk);
    if (m_Hero) HoldEvolvedWeapon(*m_Hero, "AmethystBladeIg", "AmethystBlade");
}

void AmethystBladeSkill::LoadSwordWavePref() {
    if (!m_SwordWavePref) m_SwordWavePref = Prefab<SwordBlast>::Load(kWavePath);
    if (m_SwordWavePref) GamePrefabManager::CreateRecyleBin(m_SwordWavePref, 15);
}

void AmethystBladeSkill::PlaySlashSound() {
    SoundConfig::getInstance().PlaySoundOldSword2();
}

GV_SKILL(OldSwordSkill, OldSword);
// The evolved blade strikes with the violet stroke.
GV_SKILL_SETUP(AmethystBlade, [](Node& skills, PerkType perk) {
    SkillCatalogue::Add<AmethystBladeSkill>(skills, perk).m_AnimName = "Evo";
});
