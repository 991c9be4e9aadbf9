/*
 * Strikes with a timed series of thrusts for each attack and counts attacks towards the one that
 * can also throw tornadoes. UseSkill prepares size and speed and calls Slash, which fixes the
 * direction and plays the animation; the strike event then starts ISlash, whose DoSlash calls
 * spawn the thrusts before EnterCooldown closes the attack. slashTime and m_ThurstIndex carry the
 * state between these steps, so the cooldown has to come after the last thrust.
 */
#include "combat/weapons/shadow_blade_skill.h"

#include "combat/hero/hero_controller.h"
#include "combat/hero/hero_hitbox_controller.h"
#include "combat/skills/melee_projectile.h"
#include "combat/weapons/skill_catalogue.h"
#include "combat/weapons/sword_blast.h"
#include "combat/weapons/weapon_picture.h"
#include "data/catalogue/heroes/hero_model.h"
#include "enemies/units/enemy_controller.h"
#include "engine/async/waits.h"
#include "foundation/sound/sound_config.h"
#include "rules/pools/game_prefab_manager.h"

void ShadowBladeSkill::LoadPrefabs() {
    if (!m_SwordProjectile) m_SwordProjectile = Prefab<MeleeProjectile>::Load(kThrustPath);
    if (m_SwordProjectile) GamePrefabManager::CreateRecyleBin(m_SwordProjectile, 8);
    LoadSwordWavePref();
}

void ShadowBladeSkill::LoadTornado(const char* path) {
    if (!m_SwordTornado) m_SwordTornado = Prefab<SwordBlast>::Load(path);
    if (m_SwordTornado) GamePrefabManager::CreateRecyleBin(m_SwordTornado, 10);
}

void ShadowBladeSkill::LoadSwordWavePref() {
    LoadTornado(kTornadoPath);
}

void ShadowBladeSkill::ActivateSkill() {
    MeleeSwingSkill::ActivateSkill();
    slashTime = 0;
    m_ThurstIndex = 0;
}

// The blade aims the hero along its walk every frame it may fight, busy or not.
void ShadowBladeSkill::Update() {
    if (m_Hero && m_Active && m_Hero->IS_ALIVE && !m_Hero->m_OnFreezing)
        m_Hero->SetAim(m_Hero->Position() + m_Hero->m_MoveDirection);
    MeleeSwingSkill::Update();
}

void ShadowBladeSkill::UseSkill() {
    if (!m_Hero || !m_Hero->IS_ACTIVE || !m_Active) return;
    m_IsUsingSkill = true;
    ScaleSwing();
    m_SpeedScale = m_CurrentSkillStat.speed * (m_Hero->m_HeroDataCurrent->m_Stat_BonusBulletSpeed + 1);
    Slash();
}

void ShadowBladeSkill::Slash() {
    if (!m_Hero->IS_ALIVE || m_CurrentSkillStat.projectileCount <= 0) {
        m_IsUsingSkill = false;
        return;
    }
    // Fixed for the whole series: the hero may turn while the thrusts go on, but the first thrust
    // and the fallback fan keep this base.
    currentDirection = m_Hero->m_MoveDirection;
    ++slashTime;
    // The check above keeps the count at 1 or more here. Four thrusts give 90 degrees, so the
    // third, with index 2, turns by 180 if no enemy is near.
    m_DeltaAngle = 360.0f / static_cast<float>(m_CurrentSkillStat.projectileCount);
    m_Hero->DoAnimAttack(1);
}

Routine ShadowBladeSkill::ISlash() {
    for (int i = 0; i < m_CurrentSkillStat.projectileCount; ++i) {
        m_ThurstIndex = i;
        DoSlash();
        // The wait follows the last thrust too: three thrusts fall at 0, 0.15 and 0.3 s, and the
        // cooldown starts at 0.45 s.
        co_await Seconds(waitAttack);
    }
    EnterCooldown();
}

void ShadowBladeSkill::DoSlash() {
    PlaySlashSound();
    const Vec2 from = BodyMiddle(*m_Hero);
    Vec2 direction = currentDirection;
    if (m_ThurstIndex > 0) {
        if (EnemyController* enemy = m_Hero->GetClosestInRadius(detect_value)) {
            direction = Normalized(BodyMiddle(*enemy) - from);
        } else {
            direction = Normalized(Rotated(currentDirection, m_DeltaAngle * static_cast<float>(m_ThurstIndex)));
        }
    }
    if (slashTime > 4) ShootSwordWave(direction);
    SlashProjectile(from + direction * m_SpawnRadius, direction);
}

void ShadowBladeSkill::PlaySlashSound() {
    SoundConfig::getInstance().PlaySoundShadowBlade();
}

void ShadowBladeSkill::SlashProjectile(Vec2 position, Vec2 direction) {
    const Ref<MeleeProjectile> thrust = SpawnSlash(m_SwordProjectile, position, direction);
    if (!thrust) return;
    if (thrust->m_MeleeDmgBox) {
        thrust->m_MeleeDmgBox->m_MeleeDmgMultiplier = 1;
        thrust->m_MeleeDmgBox->SetAnimSkin(m_SkinName);
    }
    // Thrusts are pooled, so callbacks left by an earlier use are cleared before this one's is
    // set.
    thrust->ResetCallback();
    thrust->SetCallbackOnKillEnemy(Bind(this, [this](EnemyController& enemy) { HealOnEnemyKilled(enemy); }));
    thrust->StartMove(m_AnimName, false);
}

void ShadowBladeSkill::ShootSwordWave(Vec2 direction) {
    if (!m_Hero->m_HeroData->m_SwordCyclone || !m_SwordTornado) return;
    const Ref<SwordBlast> tornado = m_SwordTornado.Spawn(m_Hero->Position());
    if (!tornado) return;
    tornado->GetNode().SetLocalScale(m_SizeScale);
    tornado->m_Knockback = m_CurrentSkillStat.knockback;
    tornado->m_Hero = m_Hero;
    tornado->m_Source = perkName;
    tornado->m_DmgRatio = m_CurrentSkillStat.dmgRatio * 0.5f;
    tornado->ResetCallback();
    tornado->SetCallbackOnKillEnemy(Bind(this, [this](EnemyController& enemy) { HealOnEnemyKilled(enemy); }));
    tornado->StartMove(direction, m_SpeedScale);
}

void ShadowBladeSkill::HealOnEnemyKilled(EnemyController&) {
    if (healOnKill > 0 && m_Hero) m_Hero->HealOnKill(healOnKill);
}

void ShadowBladeSkill::EnterCooldown() {
    WeaponSkill::EnterCooldown();
    m_ThurstIndex = 0;
    // Attacks 1 to 4 leave the count alone; the fifth passes 4, lets each of its thrusts try for a
    // tornado, and starts the count anew.
    if (slashTime > 4) slashTime = 0;
}

void SoulEdgeSkill::SetSkill(const Shared<PerkModel>& perk) {
    ShadowBladeSkill::SetSkill(perk);
    if (m_Hero) HoldEvolvedWeapon(*m_Hero, "SoulEdgeIg", "SoulEdge");
    // OnSetUp clears the share, so this has to come after set-up. Of 1000 full HP, 0.005 is 5.
    healOnKill = 0.005f;
}

void SoulEdgeSkill::LoadSwordWavePref() {
    // kTornadoPath here is this class's own constant, which hides the base's; the inherited method
    // would still load the plain tornado.
    LoadTornado(kTornadoPath);
}

GV_SKILL(ShadowBladeSkill, ShadowBlade);
GV_SKILL(SoulEdgeSkill, SoulEdge);
