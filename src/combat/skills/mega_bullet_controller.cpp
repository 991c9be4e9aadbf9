/*
 * Flies a pooled bullet along a straight line by a tween and turns trigger contacts on the way
 * into hits. Each StartMove clears the previous flight, sets an aim and hands over to Move, whose
 * tween calls EndMove once the range is covered. OnTriggerEnter tells enemies, shootable objects
 * and, in a versus run, heroes apart; only enemies count towards the pierce limit.
 */
#include "combat/skills/mega_bullet_controller.h"

#include "combat/hero/hero_controller.h"
#include "combat/hero/hero_hitbox_controller.h"
#include "combat/skills/active_projectile.h"
#include "enemies/hazards/shootable_object_controller.h"
#include "enemies/units/enemy_controller.h"
#include "engine/animation/rig.h"
#include "engine/physics/collider.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/pool.h"
#include "engine/tween/tweens.h"
#include "foundation/world/tags.h"
#include "rules/field/run_field.h"

void MegaBulletController::OnCreate() {
    if (m_SprBullet) m_SprBullet->SetSortingOrder(kBulletOrder);
    if (m_Trail) m_Trail->SetSortingOrder(kBulletOrder - 1);
    if (!m_Collider) m_Collider = GetNode().Get<Collider>();
}

// A node back from the pool still carries its last flight: a collider switched off by
// ForceDestroy, a used pierce count, an old target. The new hit identity is shared by the enemy
// and hero hits of this flight.
void MegaBulletController::ResetFlight() {
    m_TargetMove = {};
    if (m_Collider) m_Collider->SetEnabled(true);
    m_PierceCount = 0;
    if (m_Trail) m_Trail->Clear();
    Tweens::Kill(GetNode());
    m_DamInstanceID = RunField::NewHitID();
}

void MegaBulletController::StartMove(MoveDirect direct) {
    ResetFlight();
    m_MoveDirect = direct;
    // The 10 units give only a direction, since Move normalizes the difference and flies m_Range.
    m_TargetPos = Position() + Vec2{static_cast<float>(direct) * 10, 0};
    Move();
}

void MegaBulletController::StartMove(Node& target) {
    ResetFlight();
    m_TargetMove = target;
    Move();
}

void MegaBulletController::StartMove(Vec2 targetPos) {
    ResetFlight();
    m_TargetPos = targetPos;
    Move();
}

void MegaBulletController::Move() {
    // This also keeps a zero or negative speed out of the division below. The raised value stays
    // in the field for later flights.
    if (m_Speed <= 10) m_Speed = 20;
    // The aim is read once, so a target that moves afterwards is not followed. The bullet also
    // flies on past it: with a range of 40 and a speed of 20 it travels 40 units in 2 seconds,
    // even if the target stood 5 units away.
    const Vec2 aim = m_TargetMove ? m_TargetMove->Position() : m_TargetPos;
    const Vec2 direction = Normalized(aim - Position());
    GetNode().SetRotation(AngleOf(direction));
    Tweens::Move(GetNode(), Position() + m_Range * direction, m_Range / m_Speed)
        .OnComplete(Bind(this, &MegaBulletController::EndMove));
}

void MegaBulletController::ForceDestroy() {
    // Switched off before the node goes back to the pool, so it makes no more contacts;
    // ResetFlight switches it on again.
    if (m_Collider) m_Collider->SetEnabled(false);
    CancelInvoke("EndMove");
    EndMove();
}

void MegaBulletController::EndMove() {
    Tweens::Kill(GetNode());
    Pool::Despawn(GetNode());
}

void MegaBulletController::OnTriggerEnter(Collider& other) {
    if (EnemyController* enemy = TouchedEnemy(other)) {
        // A spent bullet keeps flying but no longer hurts enemies: with m_Pierce at 2, the third
        // contact is ignored. A contact counts whether or not the enemy takes the hit.
        if (m_PierceCount >= m_Pierce) return;
        ++m_PierceCount;
        DamModel hit;
        hit.m_Dam = m_Dam;
        hit.m_InstanceID = m_DamInstanceID;
        const Node* hitBox = enemy->m_HitBox.Get();
        // Points from the bullet to the enemy's hit box, or to the enemy itself without one. It is
        // not normalized, so its length is the distance between them.
        hit.m_ImpactDirect = (hitBox ? hitBox->Position() : enemy->Position()) - Position();
        enemy->DoHitted(hit);
        return;
    }
    if (other.HasTag(GameTag::SHOOTABLE_OBJ)) {
        if (const Ref<ShootableObjectController> object = other.GetNode().GetInParents<ShootableObjectController>())
            object->DoHitted(m_Dam);
        return;
    }
    if (!RunField::IsPvP()) return;
    // The shooter's own hit box is where the bullet starts.
    if (const Ref<HeroHitboxController> box = other.GetNode().Get<HeroHitboxController>()) {
        if (!box->m_Hero || box->m_Hero.Get() == m_HeroController.Get()) return;
        DamModel hit;
        hit.m_Dam = m_Dam;
        hit.m_InstanceID = m_DamInstanceID;
        hit.m_DamBySkill = true;
        if (box->m_Hero->DoHitted(hit, nullptr)) box->m_Hero->DoHittedBySkillFX();
    }
}
