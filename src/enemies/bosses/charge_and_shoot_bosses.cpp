#include "enemies/bosses/charge_and_shoot_bosses.h"

#include "app/pools/game_prefab_manager.h"
#include "data/catalogue/packaged_models.h"
#include "enemies/bosses/punch_toward_behaviors.h"
#include "enemies/bosses/shooting_behaviors.h"
#include "enemies/bosses/summon_behaviors.h"
#include "enemies/projectiles/e_bullet_controller.h"
#include "enemies/units/enemy_classes.h"
#include "enemies/units/zombie_target_attack.h"
#include "run/core/in_game_manager.h"

Act1_Golem1::Act1_Golem1() {
    m_FirePointName = "forearm_l";
    m_Cycle.pauseMax = 0.5f;
}

void Act1_Golem1::OnCreate() {
    CycleBoss::OnCreate();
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
    m_PunchBehavior->OnShoot = Bind(this, &Act28_Orc10::SpawnSideBullets);
    UseCharge(*m_PunchBehavior);
    m_ShootingBehavior = &AddShot(m_ShootAnimationName, m_ShootEventname);
    m_ShootingBehavior->SetAnimationTimeScale(2);
}

void Act28_Orc10::LoadWeaponConfig() {
    CycleBoss::LoadWeaponConfig();
    if (!m_SideBulletConfigName.empty()) m_SideBulletConfig = GameUtils::LoadEnemyGunModel(m_SideBulletConfigName);
}

void Act28_Orc10::LoadPrefabs() {
    CycleBoss::LoadPrefabs();
    if (m_SideBulletConfig)
        m_PrefabSideBullet =
            GamePrefabManager::getInstance().GetPrefabEnemyBullet(*m_SideBulletConfig).As<E_BulletController>();
}

// A pair is a ring of two, turned square to the way the boss goes.
void Act28_Orc10::SpawnSideBullets() {
    StartRoutine(
        IBurst({.aim = BossBurst::Aim::Facing,
                .turn = -90,
                .count = 2,
                .instant = true,
                .fire = Bind(this, [this](Vec2 from, Vec2 direction, float) { SpawnSideBullet(from, direction); })}));
}

void Act28_Orc10::SpawnSideBullet(Vec2 startPos, Vec2 direction) {
    if (!m_PrefabSideBullet || !m_SideBulletConfig) return;
    const Ref<E_BulletController> bullet =
        m_PrefabSideBullet.Spawn(startPos, 0, &InGameManager::GetEnemyBulletParent());
    if (!bullet) return;
    bullet->SetData(*m_ZombieData, *m_SideBulletConfig, *this);
    bullet->RemoveCallback();
    bullet->StartMove(direction);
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
    CycleBoss::DoDie(dam, damType, animDie);
    m_SummonCloneBehavior->KillAllSummons();
}

GV_BOSS_CLASS(Act1_Golem1);
GV_BOSS_CLASS(Act1_Worm1);
GV_BOSS_CLASS(Act4_Boar1);
GV_BOSS_CLASS(Act28_Orc10);
GV_BOSS_CLASS(Act10_Worm3);
