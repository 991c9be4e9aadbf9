/*
 * Sends a boss's great bullet in two parts: Step handles the boss's attack state and picks the
 * direction, and its `spawn` callback does the sending, for which Fire is there.
 */
#include "enemies/bosses/mega_shot.h"

#include "enemies/projectiles/bullet_kinds.h"
#include "enemies/units/e_shooter.h"
#include "enemies/units/zombie_target_attack.h"
#include "engine/scene/pool.h"
#include "rules/field/run_field.h"

void MegaShot::Fire(E_Shooter& boss, Vec2 from, Vec2 direction) const {
    if (!mega || !boss.m_CurGun) return;
    const Ref<E_BulletController> spawned = mega.Spawn(from, 0, &RunField::EnemyBullets());
    if (!spawned) return;
    const Ref<E_HorizonBullet> bullet = spawned->GetNode().Get<E_HorizonBullet>();
    if (!bullet) {
        // Already out of the pool by now, so it goes back instead of lying idle on the field.
        Pool::Despawn(spawned->GetNode());
        return;
    }
    bullet->SetData(*boss.m_ZombieData, *boss.m_CurGun, boss);
    bullet->RemoveCallback();
    bullet->bulletSide = split;
    bullet->bulletSideConfig = splitGun;
    bullet->m_ShootIntervals = interval;
    // A homing gun without a target shoots straight.
    if (boss.m_CurGun->m_Homing && boss.m_TargetAttack) {
        bullet->StartMove(direction, Ref<Node>(boss.m_TargetAttack->GetNode()));
    } else {
        bullet->StartMove(direction);
    }
}

void MegaShot::Step(E_Shooter& boss, const Action<Vec2, Vec2>& spawn) const {
    boss.m_Attacking = boss.m_IsShooting = true;
    if (mega) spawn(boss.GetFirePoint(), Length(boss.enemyDirection) > 0 ? boss.enemyDirection : Vec2{1, 0});
    // Reached with or without a template, so the attack finishes either way.
    boss.OnAttackFinish();
}
