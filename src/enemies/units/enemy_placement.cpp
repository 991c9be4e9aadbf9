/*
 * Brings a spawned unit into play through one fixed order of steps, and sets the heading of units
 * that dive.
 */
#include "enemies/units/enemy_placement.h"

#include "enemies/units/enemy_controller.h"
#include "engine/physics/body.h"
#include "rules/field/run_field.h"

Ref<EnemyController> PlaceEnemy(const Prefab<>& prefab, Vec2 position, const EnemyPlacement& placement,
                                const Action<EnemyController&>& options) {
    if (!prefab) return {};
    const Ref<Node> node = prefab.Spawn(position, 0, &RunField::Enemies());
    const Ref<EnemyController> enemy = node ? node->Get<EnemyController>() : Ref<EnemyController>();
    if (!enemy) {
        // A copy without an enemy goes straight back, or it would stay out of its pool for good.
        if (node) Pool::Despawn(*node);
        return {};
    }
    enemy->m_GroupID = placement.groupId;
    enemy->SetCalcStat(placement.hp, placement.dmgShoot, placement.dmgMelee, placement.moveSpeed);
    enemy->SetSpawnPosition(position);
    enemy->ResetData();
    // Comes after ResetData, so that the fresh life does not overwrite what the spawner sets.
    CallIfSet(options, *enemy);
    RunField::ChangeTargetAttack(*enemy);
    if (enemy->m_RigidBody) {
        enemy->m_RigidBody->SetSimulated(false);
        enemy->m_RigidBody->SetConstraints(Constraints::FreezeAll);
    }
    enemy->DoAppear(placement.appearDelay);
    enemy->DoActive();
    return enemy;
}

void SetDiveDirection(EnemyController& enemy, Vec2 direction) {
    // Length is dropped: {3, 4} becomes {0.6, 0.8}. Straight up or down has x at 0 and faces left.
    enemy.enemyDirection = Normalized(direction);
    enemy.SetDirectToward(enemy.enemyDirection.x > 0 ? MoveDirect::Right : MoveDirect::Left);
}
