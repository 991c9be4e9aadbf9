/*
 * Chains several sword swings into one attack. Slash fixes the direction and the pace and starts
 * the first swing; each strike event then runs DoSlash, which lays a slash and perhaps a wave and
 * turns the side, and each completed animation runs OnSwingDone, which starts the next swing or
 * the cooldown. slashFront and currentSlashCount carry the state between these callbacks, so Slash
 * resets both. The evolution overrides the wave's prefab and the sound and inherits the sequence.
 */
#include "combat/weapons/old_sword_skill.h"

#include "combat/hero/hero_controller.h"
#include "combat/hero/hero_hitbox_controller.h"
#include "combat/skills/melee_projectile.h"
#include "combat/weapons/skill_catalogue.h"
#include "combat/weapons/sword_blast.h"
#include "combat/weapons/weapon_picture.h"
#include "data/catalogue/heroes/hero_model.h"
#include "foundation/sound/sound_config.h"
#include "rules/pools/game_prefab_manager.h"

void OldSwordSkill::LoadPrefabs() {
    LoadHolder();
    if (!m_OldSwordProjectile) m_OldSwordProjectile = Prefab<MeleeProjectile>::Load(kSlashPath);
    if (m_OldSwordProjectile) GamePrefabManager::CreateRecyleBin(m_OldSwordProjectile, 10);
    LoadSwordWavePref();
}

void OldSwordSkill::LoadSwordWavePref() {
    if (!m_SwordWavePref) m_SwordWavePref = Prefab<SwordBlast>::Load(kWavePath);
    if (m_SwordWavePref) GamePrefabManager::CreateRecyleBin(m_SwordWavePref, 15);
}

void OldSwordSkill::SetIncreaseStat(const ActivePerkStat& row) {
    WeaponSkill::SetIncreaseStat(row);
    // The gear's extra swing also quickens the others, as Slash derives the animation speed from
    // this count.
    if (m_Hero && m_Hero->m_HeroData->m_SwordPlus) ++m_CurrentSkillStat.projectileCount;
}

void OldSwordSkill::Slash() {
    HeroController& hero = *m_Hero;
    if (!hero.IS_ALIVE || !m_DMGBoxContainer) {
        // UseSkill has already raised the flag; left up, it would block every later attack.
        m_IsUsingSkill = false;
        return;
    }
    ScaleSwing();
    m_DMGBoxContainer->SetLocalRotation(Facing(hero.m_MoveDirection));
    // Kept for the whole attack, so turning midway doesn't bend the later swings.
    direction = hero.m_MoveDirection;
    counterDirection = -direction;
    slashFront = true;
    m_SpeedScale = m_CurrentSkillStat.speed * (hero.m_HeroDataCurrent->m_Stat_BonusBulletSpeed + 1);
    currentSlashCount = 0;
    // More swings play faster: with an animationTime of 0.5, one swing plays at 1, two at 1.5 and
    // three at 2.
    m_AttackSpeedMultiplier = animationTime * static_cast<float>(m_CurrentSkillStat.projectileCount - 1) + 1;
    PerformSlash();
}

void OldSwordSkill::PerformSlash() {
    // Read anew at each swing, unlike the direction.
    isBackward = m_Hero->m_MoveDirection.x < 0;
    m_Hero->DoAnimAttack(m_AttackSpeedMultiplier);
}

void OldSwordSkill::DoSlash() {
    PlaySlashSound();
    SlashProjectile(m_DMGBoxContainer->Position(), slashFront ? direction : counterDirection, isBackward);
    ShootSwordWave();
    // Turned last, because the slash and the wave above both read the side of the current swing.
    slashFront = !slashFront;
}

void OldSwordSkill::PlaySlashSound() {
    SoundConfig::getInstance().PlaySoundOldSword();
}

void OldSwordSkill::SlashProjectile(Vec2 position, Vec2 angle, bool backward) {
    const Ref<MeleeProjectile> slash = SpawnSlash(m_OldSwordProjectile, position, angle);
    if (!slash) return;
    if (slash->m_MeleeDmgBox) slash->m_MeleeDmgBox->SetAnimSkin(m_SkinName);
    // The flag is true when exactly one of the two holds, a back swing or a leftward walk; a back
    // swing while walking left gives false.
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
    // The half turn is added to the angle because a hero standing still has a zero direction,
    // which can't be reversed: its front wave flies at 0 degrees and its back wave at 180.
    const float angle = Facing(direction) + (slashFront ? 0 : 180);
    wave->StartMove(FromAngle(angle), m_SpeedScale);
}

void OldSwordSkill::OnSwingDone() {
    ++currentSlashCount;
    // With three swings, the first two completions start another and the third ends the attack.
    // The flag stays up in between, so the rig's events still count and UseSkill is refused.
    if (currentSlashCount < m_CurrentSkillStat.projectileCount) {
        PerformSlash();
    } else {
        m_IsUsingSkill = false;
        EnterCooldown();
    }
}

void AmethystBladeSkill::SetSkill(const Shared<PerkModel>& perk) {
    OldSwordSkill::SetSkill(perk);
    if (m_Hero) HoldEvolvedWeapon(*m_Hero, "AmethystBladeIg", "AmethystBlade");
}

// Needed although it reads like the base method: kWavePath here is the evolution's own constant.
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
    // Set once on the skill; SlashProjectile passes it to each slash as the animation to play.
    SkillCatalogue::Add<AmethystBladeSkill>(skills, perk).m_AnimName = "Evo";
});
