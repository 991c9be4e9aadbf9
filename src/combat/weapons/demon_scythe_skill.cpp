/*
 * Swings the scythe in two stages: Slash picks the direction and starts the hero's attack
 * animation, and the strike then reaches DoSlash, which throws the slash projectile along the
 * stored slashDirection. Each slash carries a callback to OnEnemyKilledDisappear, which may raise
 * a scarecrow where the dead enemy stood. Two counters tie this together: slashCount decides
 * between plain slash and spin, and currentScarecrow rises with each scarecrow deployed and falls
 * as it reports that it is done.
 */
#include "combat/weapons/demon_scythe_skill.h"

#include "combat/hero/hero_controller.h"
#include "combat/skills/melee_projectile.h"
#include "combat/skills/skill_aim.h"
#include "combat/weapons/perk_data.h"
#include "combat/weapons/scarecrow.h"
#include "combat/weapons/skill_catalogue.h"
#include "combat/weapons/weapon_picture.h"
#include "data/catalogue/heroes/hero_model.h"
#include "enemies/units/enemy_controller.h"
#include "engine/core/random.h"
#include "foundation/sound/sound_config.h"
#include "rules/pools/game_prefab_manager.h"

void DemonScytheSkill::LoadPrefabs() {
    LoadHolder();
    // Virtual, so the evolution fills m_ScarecrowPrefab with its own scarecrow while the rest of
    // the loading stays shared.
    LoadScarecrowPrefab();
    if (!m_DemonScytheProjectile) m_DemonScytheProjectile = Prefab<MeleeProjectile>::Load(kSlashPath);
    if (m_DemonScytheProjectile) GamePrefabManager::CreateRecyleBin(m_DemonScytheProjectile, 10);
}

void DemonScytheSkill::LoadScarecrow(const char* path) {
    if (!m_ScarecrowPrefab) m_ScarecrowPrefab = Prefab<Scarecrow>::Load(path);
    if (m_ScarecrowPrefab) GamePrefabManager::CreateRecyleBin(m_ScarecrowPrefab, 10);
}

void DemonScytheSkill::LoadScarecrowPrefab() {
    LoadScarecrow(kScarecrowPath);
}

void DemonScytheSkill::OnSetUp() {
    const PerkModel* data = m_SkillData.Get();
    slashNum = static_cast<int>(PerkData::IfPositive(data, "circularSlash", static_cast<float>(slashNum)));
    m_RateSummonScarecrow = PerkData::OrZero(data, "scarecrowRate", m_RateSummonScarecrow);
    // The gear only adds to a chance the perk already gives: 0.1 with 0.05 from gear makes 0.15,
    // but 0 stays 0 whatever the gear.
    if (const float gear = m_Hero->m_HeroData->m_ScarecrowRate; m_RateSummonScarecrow > 0 && gear > 0)
        m_RateSummonScarecrow += gear;
    m_DmgRateScarecrow = PerkData::OrZero(data, "scarecrowDmgRate", m_DmgRateScarecrow);
    maxScarecrow = static_cast<int>(PerkData::IfPositive(data, "maxScarecrow", static_cast<float>(maxScarecrow)));
}

void DemonScytheSkill::ActivateSkill() {
    MeleeSwingSkill::ActivateSkill();
    slashCount = 0;
}

void DemonScytheSkill::Slash() {
    HeroController& hero = *m_Hero;
    if (!m_DMGBoxContainer) {
        m_IsUsingSkill = false;
        return;
    }
    if (!ReadyToFire()) return;
    ScaleSwing();
    slashDirection = hero.m_MoveDirection;
    const Vec2 from = BodyMiddle(hero);
    if (EnemyController* enemy = hero.GetClosestInRadius(kReach)) {
        hero.SetTargetAim(enemy->m_HitBox ? enemy->m_HitBox : Ref<Node>(enemy->GetNode()));
        slashDirection = Normalized(enemy->Position() - from);
    } else {
        hero.EndAiming();
        // Without a target the aim is a point ahead of the body along the walk, so the hero faces
        // where he is going.
        hero.SetAim(from + slashDirection);
    }
    hero.UpdateDirectToward();
    hero.DoAnimAttack(1);
}

void DemonScytheSkill::DoSlash() {
    m_DMGBoxContainer->SetLocalRotation(Facing(slashDirection));
    isBackward = slashDirection.x < 0;
    // With slashNum 3 the strikes find slashCount at 0, 1 and 2 and are plain; the fourth finds 3,
    // spins and sets it back to 0, a cycle of four.
    if (slashCount < slashNum) {
        PlaySlashSound();
        SlashProjectile(m_DMGBoxContainer->Position(), slashDirection, isBackward, m_AnimName);
        ++slashCount;
        return;
    }
    PlaySlashSpinSound();
    SlashProjectile(m_DMGBoxContainer->Position(), slashDirection, isBackward, m_AnimEXName);
    slashCount = 0;
}

void DemonScytheSkill::PlaySlashSound() {
    SoundConfig::getInstance().PlaySoundDemonScythe();
}

void DemonScytheSkill::PlaySlashSpinSound() {
    SoundConfig::getInstance().PlaySoundDemonScytheSpin();
}

void DemonScytheSkill::SlashProjectile(Vec2 position, Vec2 direction, bool backward, const std::string& animation) {
    const Ref<MeleeProjectile> slash = SpawnSlash(m_DemonScytheProjectile, position, direction);
    if (!slash) return;
    if (slash->m_MeleeDmgBox) slash->m_MeleeDmgBox->m_MeleeDmgMultiplier = 1;
    // Slashes are reused, so callbacks from an earlier use go first; the new one must be in place
    // before StartMove sets the slash going.
    slash->ResetCallback();
    slash->SetCallbackOnEnemyDisappear(Bind(this, [this](EnemyController& enemy) { OnEnemyKilledDisappear(enemy); }));
    slash->StartMove(animation, backward);
}

void DemonScytheSkill::OnEnemyKilledDisappear(EnemyController& enemy) {
    if (currentScarecrow >= maxScarecrow) return;
    // With a rate of 0.15 a draw of 0.4 leaves nothing, while one of 0.1 goes on to look for a
    // spot within the walls.
    if (Random::Value() > m_RateSummonScarecrow || !m_Hero || !m_Hero->IS_ALIVE || !m_ScarecrowPrefab) return;
    const std::optional<Vec2> spot = WithinWalls(enemy.Position());
    if (!spot) return;
    const Ref<Scarecrow> scarecrow = m_ScarecrowPrefab.Spawn(*spot);
    if (!scarecrow) return;
    const HeroModel& live = *m_Hero->m_HeroDataCurrent;
    scarecrow->m_Hero = m_Hero;
    scarecrow->m_Source = perkName;
    scarecrow->skillStat = *this;
    // Bonuses below 0 count as 0. A base duration of 5 with an extension of 0.2 gives 1.2 * 5 = 6.
    scarecrow->m_Duration = (std::max(live.m_Stat_ExtendedDuration, 0.0f) + 1) * m_CurrentSkillStat.duration;
    scarecrow->SetProvokerArea((std::max(live.m_Stat_BonusBulletRange, 0.0f) + 1) * m_CurrentSkillStat.size);
    scarecrow->dmgMultiplier = m_DmgRateScarecrow;
    // The hit points come from m_HeroData, not from the current data that duration and area use.
    scarecrow->SetHP(m_CurrentSkillStat.hpRatio * m_Hero->m_HeroData->m_HP);
    scarecrow->ResetCallback();
    scarecrow->m_OnScarecrowDone = Bind(this, [this](Scarecrow& done) { OnScarecrowDone(done); });
    scarecrow->Deploy();
    // Counted only once it is deployed, so a failed spawn or a spot outside the walls takes no
    // place under the cap.
    ++currentScarecrow;
}

void DemonScytheSkill::OnScarecrowDone(Scarecrow&) {
    currentScarecrow = std::max(currentScarecrow - 1, 0);
}

void DemonScytheSkill::StopSkill() {
    MeleeSwingSkill::StopSkill();
    // The next use starts with plain slashes again. currentScarecrow is left alone here, as
    // scarecrows may still be standing.
    slashCount = 0;
}

void SoulReaverSkill::SetSkill(const Shared<PerkModel>& perk) {
    DemonScytheSkill::SetSkill(perk);
    if (m_Hero) HoldEvolvedWeapon(*m_Hero, "SoulReaverIg", "SoulReaver");
}

void SoulReaverSkill::LoadScarecrowPrefab() {
    LoadScarecrow(kScarecrowPath);
}

GV_SKILL(DemonScytheSkill, DemonScythe);
GV_SKILL(SoulReaverSkill, SoulReaver);
