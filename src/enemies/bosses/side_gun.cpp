/*
 * Loads a boss's extra gun and fires it, the pairs and volleys through the boss's own bursts. Load
 * gives the record, BulletOf turns it into a template, and the firing functions take both. A
 * missing record or template travels as an empty value that is checked before a bullet is spawned,
 * so a boss without such a gun needs no special case. Each bullet is spawned under
 * RunField::EnemyBullets(), given its data and only then set moving.
 */
#include "enemies/bosses/side_gun.h"

#include "data/catalogue/packaged_models.h"
#include "enemies/bosses/boss_controller.h"
#include "enemies/projectiles/e_bullet_controller.h"
#include "enemies/units/zombie_target_attack.h"
#include "rules/field/run_field.h"
#include "rules/pools/game_prefab_manager.h"

namespace SideGun {

Shared<EnemyGunModel> Load(const std::string& name) {
    return name.empty() ? nullptr : GameUtils::LoadEnemyGunModel(name);
}

Prefab<E_BulletController> BulletOf(const Shared<EnemyGunModel>& config) {
    if (!config) return {};
    return GamePrefabManager::getInstance().GetPrefabEnemyBullet(*config).As<E_BulletController>();
}

// A ring of two turned by -90 degrees from the way it faces: one out of each flank. Without the side gun's record or
// bullet the pair fires nothing and the attack still finishes; the boss's own bullet is left as it is.
void FirePair(BossController& boss, const Shared<EnemyGunModel>& config, const Prefab<E_BulletController>& bullet) {
    // Two bullets of a ring stand 180 degrees apart, so a boss facing 0 degrees fires at -90 and
    // 90. The lambda holds its own copies of the record and template, as the routine may outlive
    // this call's arguments.
    boss.StartRoutine(boss.IBurst({.aim = BossBurst::Aim::Facing,
                                   .turn = -90,
                                   .count = 2,
                                   .instant = true,
                                   .fire = Bind(&boss, [&boss, config, bullet](Vec2 from, Vec2 direction, float) {
                                       Fire(boss, config, bullet, from, direction);
                                   })}));
}

void Fire(BossController& boss, const Shared<EnemyGunModel>& config, const Prefab<E_BulletController>& bullet,
          Vec2 from, Vec2 direction) {
    if (!bullet || !config) return;
    const Ref<E_BulletController> spawned = bullet.Spawn(from, 0, &RunField::EnemyBullets());
    if (!spawned) return;
    spawned->SetData(*boss.m_ZombieData, *config, boss);
    spawned->RemoveCallback();
    spawned->StartMove(direction);
}

bool Volley(BossController& boss, const Shared<EnemyGunModel>& config, Prefab<E_BulletController>& bullet,
            Action<Vec2, Vec2> fire) {
    if (!config) return false;
    // A boss with no gun of its own aims at the player.
    return boss.StartBurst({.gun = *config,
                            .aimAtPlayer = boss.m_CurGun ? boss.m_CurGun->m_AimAtPlayer : true,
                            .bullet = &bullet,
                            .fire = Bind(&boss, [fire = std::move(fire)](Vec2 from, Vec2 direction, float) {
                                CallIfSet(fire, from, direction);
                            })});
}

Ref<E_BulletController> FireFollowingGun(BossController& boss, const Shared<EnemyGunModel>& config,
                                         const Prefab<E_BulletController>& bullet, Vec2 from, Vec2 direction) {
    if (!bullet || !config) return {};
    const Ref<E_BulletController> spawned = bullet.Spawn(from, 0, &RunField::EnemyBullets());
    if (!spawned) return {};
    spawned->SetData(*boss.m_ZombieData, *config, boss);
    spawned->RemoveCallback();
    // Homing is read from the boss's own gun, not from `config`: a record marked homing still
    // flies straight when m_CurGun isn't, or when there is no target.
    if (boss.m_CurGun && boss.m_CurGun->m_Homing && boss.m_TargetAttack) {
        spawned->StartMove(direction, Ref<Node>(boss.m_TargetAttack->GetNode()), false, true);
    } else {
        spawned->StartMove(direction);
    }
    return spawned;
}

}  // namespace SideGun
