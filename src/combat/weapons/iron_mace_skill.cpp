/*
 * Swings the mace in two steps. Slash turns the holder along the hero's walk and starts the attack
 * animation; at the strike event OnStrike calls DoBash, which spawns the bash at the holder. The
 * evolved skill changes only the sound and the held picture, through the virtual methods.
 */
#include "combat/weapons/iron_mace_skill.h"

#include "combat/hero/hero_controller.h"
#include "combat/skills/melee_projectile.h"
#include "combat/weapons/skill_catalogue.h"
#include "combat/weapons/weapon_picture.h"
#include "data/catalogue/heroes/hero_model.h"
#include "foundation/sound/sound_config.h"
#include "rules/pools/game_prefab_manager.h"

void IronMaceSkill::LoadPrefabs() {
    LoadHolder();
    if (!m_IronMaceProjectile) m_IronMaceProjectile = Prefab<MeleeProjectile>::Load(kBashPath);
    if (m_IronMaceProjectile) GamePrefabManager::CreateRecyleBin(m_IronMaceProjectile, 10);
}

void IronMaceSkill::Slash() {
    HeroController& hero = *m_Hero;
    if (!m_DMGBoxContainer) {
        // Without a holder no animation starts that could end the attack, so the in-use mark is
        // cleared here.
        m_IsUsingSkill = false;
        return;
    }
    if (!ReadyToFire()) return;
    ScaleSwing();
    // The aim is a point one move direction ahead of the hero, so he strikes where he walks and
    // not at an enemy.
    hero.SetAim(hero.Position() + hero.m_MoveDirection);
    m_DMGBoxContainer->SetLocalRotation(Facing(hero.m_MoveDirection));
    hero.DoAnimAttack(1);
}

void IronMaceSkill::DoBash() {
    PlayBashSound();
    isBackward = m_Hero->m_MoveDirection.x < 0;
    // The walking direction is read again at the strike, so a hero who turns in mid-swing bashes
    // the new way, from the holder as it was turned by Slash.
    BashProjectile(m_DMGBoxContainer->Position(), m_Hero->m_MoveDirection, isBackward);
}

void IronMaceSkill::PlayBashSound() {
    SoundConfig::getInstance().PlaySoundIronMace();
}

void IronMaceSkill::BashProjectile(Vec2 position, Vec2 direction, bool backward) {
    const Ref<MeleeProjectile> bash = SpawnSlash(m_IronMaceProjectile, position, direction);
    if (!bash) return;
    // Skin and knockback are set on each bash because a pooled one may still carry those of an
    // earlier use.
    if (bash->m_MeleeDmgBox) {
        bash->m_MeleeDmgBox->SetAnimSkin(m_SkinName);
        bash->m_MeleeDmgBox->m_IsDoubleKnockback = m_Hero->m_HeroData->m_X2Knockback;
    }
    bash->StartMove(m_AnimName, backward);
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
