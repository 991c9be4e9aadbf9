/*
 * Launches a rock as a physics body and hurts the enemies it collides with. StartMove sets the
 * velocity once and nothing here steers the rock afterwards; the body carries it until End stops
 * it and despawns the node. A hit that lands may also start a bleed, whose strength comes from the
 * hero's stats.
 */
#include "combat/active/massive_rock.h"

#include "combat/hero/hero_controller.h"
#include "combat/skills/hero_hit.h"
#include "data/catalogue/heroes/hero_model.h"
#include "enemies/units/enemy_controller.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/pool.h"
#include "rules/field/run_field.h"

namespace {

constexpr int kRenderOrder = 156;

}  // namespace

void MassiveRock::OnCreate() {
    ActiveProjectile::OnCreate();
    if (!m_Rigidbody) m_Rigidbody = GetNode().Get<Body>();
}

void MassiveRock::UpdateRenderOrder() {
    if (m_Sprite) m_Sprite->SetSortingOrder(kRenderOrder);
    if (m_RockParticle) m_RockParticle->SetSortingOrder(kRenderOrder);
}

void MassiveRock::ResetData() {
    if (m_RockParticle) m_RockParticle->Play();
}

void MassiveRock::StartMove(Vec2 direction, float speed) {
    UpdateRenderOrder();
    ResetData();
    IS_ACTIVE = true;
    m_MoveDirection = direction;
    m_Speed = speed;
    if (m_Rigidbody) m_Rigidbody->SetVelocity(direction * speed);
    const float bleed = m_Hero ? m_Hero->m_HeroData->m_Stat_MassiveRock_Bleed : 0;
    if (bleed > 0) m_DmgEffect.m_EffectValue = bleed;
}

void MassiveRock::OnCollisionEnter(const Collision& collision) {
    if (!IS_ACTIVE || !m_Hero || !collision.other.HasTag("Enemy")) return;
    // The collider may sit on a child node, so the controller is looked up through the parents.
    const Ref<EnemyController> enemy = collision.other.GetNode().GetInParents<EnemyController>();
    if (!enemy || !enemy->CanHitted()) return;
    DamModel hit = RollHeroHit(*this, m_DmgRatio, true);
    // A new ID for each collision lets the rock hurt the same enemy again when it runs into it
    // again.
    hit.m_InstanceID = RunField::NewHitID();
    // Bounces turn the rock away from m_MoveDirection, which keeps the launch direction, so the
    // push follows the body's velocity when there is a body.
    hit.m_ImpactDirect = m_Rigidbody ? Normalized(m_Rigidbody->Velocity()) : m_MoveDirection;
    hit.m_Knockback = m_Knockback;
    if (!enemy->DoHitted(hit)) return;
    const float bleed = m_Hero->m_HeroData->m_Stat_MassiveRock_Bleed;
    // The rock's bleed scales with the mob's own hit points, on top of the effect value that the gear set.
    if (m_DmgEffect.m_Type != DamEffect::None && bleed > 0 && enemy->IsMob()) {
        DamEffectModel bleeding = m_DmgEffect;
        // A bleed of 0.05 on a mob with 200 original hit points gives 10. It goes into a copy, so
        // one mob's number doesn't stay on the rock.
        bleeding.m_Value = bleed * enemy->m_HP_Original;
        enemy->ApplyDirectHarmfulEffet(bleeding);
    }
}

void MassiveRock::End() {
    CancelInvokes();
    IS_ACTIVE = false;
    if (m_Rigidbody) m_Rigidbody->Stop();
    Pool::Despawn(GetNode());
}
