#include "combat/active/shroom_provoke.h"

#include "combat/skills/active_projectile.h"
#include "enemies/units/enemy_controller.h"
#include "enemies/units/zombie_target_attack.h"
#include "engine/physics/collider.h"
#include "rules/field/run_field.h"

namespace {

EnemyController* LivingMob(const Collider& collider) {
    // Each enemy through its hit box only, so that its body does not enter and leave a second time.
    EnemyController* enemy = TouchedEnemy(collider);
    return enemy && enemy->IS_ALIVE && enemy->IsMob() ? enemy : nullptr;
}

}  // namespace

void ShroomProvoke::OnTriggerEnter(Collider& other) {
    if (EnemyController* mob = LivingMob(other); mob && m_TargetAttack) mob->m_TargetAttack = m_TargetAttack;
}

void ShroomProvoke::OnTriggerExit(Collider& other) {
    EnemyController* mob = LivingMob(other);
    if (!mob || !m_TargetAttack || mob->m_TargetAttack != m_TargetAttack) return;
    mob->m_TargetAttack = {};
    RunField::ChangeTargetAttack(*mob);
}
