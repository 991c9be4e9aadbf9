/*
 * Runs three bees built on one another by inheritance: the first flies, empties its gun and rests,
 * the second gives its stings a second stage, and the third mixes in a swarm. SpawnBullet is the
 * step in which the first two differ; both versions take a prepared bullet from Sting and start it
 * themselves. The second bee's weapon config has to be loaded before its prefabs, because the
 * small bullet's template is looked up from it.
 */
#include "enemies/bosses/bee_bosses.h"

#include "data/catalogue/packaged_models.h"
#include "enemies/bosses/shooting_behaviors.h"
#include "enemies/bosses/summon_behaviors.h"
#include "enemies/projectiles/e_bullet_controller.h"
#include "enemies/units/enemy_classes.h"
#include "rules/field/run_field.h"
#include "rules/pools/game_prefab_manager.h"

namespace {

// A bullet of `boss`'s own gun, straight along `direction`; with a second stage it bursts into `small` bullets.
Ref<E_BulletController> Sting(E_Shooter& boss, Vec2 startPos) {
    // Callers must expect null when there is no template, gun or spawned bullet. A bullet that
    // does come back is set up but has no direction until the caller's StartMove.
    if (!boss.m_PrefabBullet || !boss.m_CurGun) return nullptr;
    const Ref<E_BulletController> bullet = boss.m_PrefabBullet.Spawn(startPos, 0, &RunField::EnemyBullets());
    if (!bullet) return nullptr;
    bullet->SetData(*boss.m_ZombieData, *boss.m_CurGun, boss);
    bullet->RemoveCallback();
    return bullet;
}

}  // namespace

Act2_Bee1::Act2_Bee1() {
    m_FirstWalkMin = 2;
    m_FirstWalkMax = 4;
}

void Act2_Bee1::OnCreate() {
    CycleBoss::OnCreate();
    m_ShootingBehavior = &Make<BeeShootingBehavior>(m_ShootAnimationName);
    m_ShootingBehavior->OnShootProjectile = Bind(this, [this] { DoAttack(); });
}

void Act2_Bee1::BuildChoices(BossChoices& choices) {
    // The volley has no limit and must end itself; it has no row of its own, so Otherwise follows
    // it with exactly 1 s of idle.
    choices.After(*m_IdleBehavior, {BossChoices::Limited(*m_MovingBehavior, 1, 3)})
        .After(*m_MovingBehavior, {BossChoices::Unlimited(*m_ShootingBehavior)})
        .Otherwise({BossChoices::Limited(*m_IdleBehavior, 1)});
}

void Act2_Bee1::SpawnBullet(Vec2 startPos, Vec2 direction) {
    if (const Ref<E_BulletController> bullet = Sting(*this, startPos)) bullet->StartMove(direction);
}

void Act4_Bee2::LoadWeaponConfig() {
    Act2_Bee1::LoadWeaponConfig();
    // With no name the small gun stays unset, LoadPrefabs then looks up no template, and
    // SpawnBullet fires nothing.
    if (!m_SmallBulletConfigName.empty()) m_SmallBulletConfig = GameUtils::LoadEnemyGunModel(m_SmallBulletConfigName);
}

void Act4_Bee2::LoadPrefabs() {
    Act2_Bee1::LoadPrefabs();
    if (m_SmallBulletConfig)
        m_SmallBulletPrefab =
            GamePrefabManager::getInstance().GetPrefabEnemyBullet(*m_SmallBulletConfig).As<E_BulletController>();
}

// Without either template nothing flies; the volley still keeps its time.
void Act4_Bee2::SpawnBullet(Vec2 startPos, Vec2 direction) {
    if (!m_PrefabBullet || !m_SmallBulletPrefab || !m_SmallBulletConfig) return;
    if (const Ref<E_BulletController> bullet = Sting(*this, startPos))
        bullet->StartMove(direction, *m_SmallBulletConfig, m_SmallBulletPrefab);
}

void Act17_Bee3::OnCreate() {
    Act4_Bee2::OnCreate();
    m_SummonCloneBehavior = &Make<SummonSwarmBehavior>(m_EnemyToSummon, m_SummonCount);
    m_SummonCloneBehavior->spawnPositions = cloneSpawnPos;
}

// The volley one time in three, the swarm otherwise.
void Act17_Bee3::BuildChoices(BossChoices& choices) {
    choices.After(*m_IdleBehavior, {BossChoices::Limited(*m_MovingBehavior, 1, 3)})
        .After(*m_MovingBehavior,
               {BossChoices::Unlimited(*m_ShootingBehavior, 2), BossChoices::Limited(*m_SummonCloneBehavior, 1, 1, 4)})
        .Otherwise({BossChoices::Limited(*m_IdleBehavior, 1)});
}

void Act17_Bee3::DoDie(float dam, DamType damType, bool animDie) {
    Act4_Bee2::DoDie(dam, damType, animDie);
    // The pointer is null until OnCreate has made the swarm behaviour.
    if (m_SummonCloneBehavior) m_SummonCloneBehavior->KillAllSummons();
}

GV_BOSS_CLASS(Act2_Bee1);
GV_BOSS_CLASS(Act4_Bee2);
GV_BOSS_CLASS(Act17_Bee3);
