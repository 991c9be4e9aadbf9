/*
 * Fills in the collider and node references that were left unset.
 */
#include "enemies/units/zombie_target_attack.h"

#include "engine/physics/collider.h"

void ZombieTargetAttack::OnCreate() {
    if (!m_BoxCollider) m_BoxCollider = GetNode().Get<BoxCollider>();
    if (!m_CacheTransform) m_CacheTransform = GetNode();
}
