/*
 * Gives projectiles a cached node and a delayed call, and finds the enemy that a touched collider
 * counts for.
 */
#include "combat/skills/active_projectile.h"

#include "combat/skills/wait_to_call.h"
#include "enemies/units/enemy_controller.h"
#include "engine/physics/collider.h"

void ActiveProjectile::OnCreate() {
    if (!m_CacheTransform) m_CacheTransform = GetNode();
}

void ActiveProjectile::WaitToCallFunc(float time, bool isRealTime, Action<> action) {
    StartRoutine(WaitToCall(time, isRealTime, std::move(action)));
}

EnemyController* TouchedEnemy(const Collider& collider) {
    const Ref<EnemyController> enemy = collider.GetNode().GetInParents<EnemyController>();
    if (!enemy) return nullptr;
    const Node* hitBox = enemy->m_HitBox.Get();
    // Touching another collider of an enemy that has a hit box gives null, so callers must check
    // the result.
    return &collider.GetNode() == (hitBox ? hitBox : &enemy->GetNode()) ? enemy.Get() : nullptr;
}
