/*
 * Sets up five bosses that differ mainly in the attacks they hand to CycleBoss. Each constructor
 * sets defaults, and each OnCreate then builds the behaviours and keeps plain pointers to them.
 * Act28_Orc10 also loads a second bullet for its charge, and Act10_Worm3 ties its summons to its
 * own death.
 */
#include "enemies/bosses/charge_and_shoot_bosses.h"

#include "enemies/bosses/punch_toward_behaviors.h"
#include "enemies/bosses/shooting_behaviors.h"
#include "enemies/bosses/side_gun.h"
#include "enemies/bosses/summon_behaviors.h"
#include "enemies/units/enemy_classes.h"
#include "enemies/units/zombie_target_attack.h"

Act1_Golem1::Act1_Golem1() {
    m_FirePointName = "forearm_l";
    m_Cycle.pauseMax = 0.5f;
}

void Act1_Golem1::OnCreate() {
    CycleBoss::OnCreate();
    // Built here and not in the constructor, because the row's tuning may change these fields in
    // between. The unique_ptr passes ownership on, and m_PunchBehavior only points to the
    // behaviour.
    m_PunchBehavior =
        &AddAttack(std::make_unique<PunchTowardBehavior>(*this, m_PunchAnimationName, m_PunchSpeedModifier));
    UseCharge(*m_PunchBehavior);
    m_ShootingBehavior = &AddShot(m_ShootAnimationName, m_ShootEventname);
}

Act1_Worm1::Act1_Worm1() {
    m_FirstWalkMin = 2;
    m_FirstWalkMax = 4;
}

void Act1_Worm1::OnCreate() {
    CycleBoss::OnCreate();
    // This charge takes no animation name, only the speed factor.
    m_PunchTowardBehavior = &AddAttack(std::make_unique<PunchTowardBehaviorTemp>(*this, m_PunchSpeedModifier));
    UseCharge(*m_PunchTowardBehavior);
    m_ShootingBehavior = &AddShot(m_ShootAnimationName, m_ShootEventname);
}

Act4_Boar1::Act4_Boar1() {
    m_Cycle.pauseMax = 0.5f;
}

void Act4_Boar1::OnCreate() {
    CycleBoss::OnCreate();
    m_PunchBehavior =
        &AddAttack(std::make_unique<PunchTowardBehavior>(*this, m_PunchAnimationName, m_PunchSpeedModifier));
    UseCharge(*m_PunchBehavior);
}

Act28_Orc10::Act28_Orc10() {
    m_FirePointName = "forearm_l";
    m_Cycle.pauseMax = 0.5f;
}

void Act28_Orc10::OnCreate() {
    CycleBoss::OnCreate();
    m_PunchBehavior = &AddAttack(std::make_unique<PunchTowardAndShootWithAnimBehavior>(
        *this, m_PunchAnimationName, m_PunchSpeedModifier, m_PunchShootInterval));
    m_PunchBehavior->SetAnimationTimeScale(2);
    // The charge calls back for each pair, so the bullets' config and prefab can stay with the
    // boss.
    m_PunchBehavior->OnShoot = Bind(this, &Act28_Orc10::SpawnSideBullets);
    UseCharge(*m_PunchBehavior);
    m_ShootingBehavior = &AddShot(m_ShootAnimationName, m_ShootEventname);
    m_ShootingBehavior->SetAnimationTimeScale(2);
}

void Act28_Orc10::LoadWeaponConfig() {
    CycleBoss::LoadWeaponConfig();
    m_SideBulletConfig = SideGun::Load(m_SideBulletConfigName);
}

void Act28_Orc10::LoadPrefabs() {
    CycleBoss::LoadPrefabs();
    // Takes the bullet from m_SideBulletConfig, so LoadWeaponConfig must have run first.
    m_PrefabSideBullet = SideGun::BulletOf(m_SideBulletConfig);
}

void Act28_Orc10::SpawnSideBullets() {
    SideGun::FirePair(*this, m_SideBulletConfig, m_PrefabSideBullet);
}

void Act28_Orc10::SpawnSideBullet(Vec2 startPos, Vec2 direction) {
    SideGun::Fire(*this, m_SideBulletConfig, m_PrefabSideBullet, startPos, direction);
}

Act10_Worm3::Act10_Worm3() {
    m_FirstWalkMin = 1;
    m_FirstWalkMax = 2;
}

void Act10_Worm3::OnCreate() {
    CycleBoss::OnCreate();
    m_SummonCloneBehavior =
        &AddAttack(std::make_unique<SummonCloneBehavior>(*this, m_EnemyToSummon, m_SummonCount), 4, 1);
    m_ShootingBehavior = &AddShot(m_ShootAnimationName, m_ShootEventname, 2);
}

void Act10_Worm3::DoDie(float dam, DamType damType, bool animDie) {
    // The base death comes first, since ending the running behaviour there may still start a
    // summon; killing the summons before it would miss those.
    CycleBoss::DoDie(dam, damType, animDie);
    m_SummonCloneBehavior->KillAllSummons();
}

// The template built for each class applies the row's tuning before OnCreate reads the fields.
GV_BOSS_CLASS(Act1_Golem1);
GV_BOSS_CLASS(Act1_Worm1);
GV_BOSS_CLASS(Act4_Boar1);
GV_BOSS_CLASS(Act28_Orc10);
GV_BOSS_CLASS(Act10_Worm3);
