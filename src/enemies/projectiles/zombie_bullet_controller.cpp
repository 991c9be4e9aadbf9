/*
 * Carries a bullet in a straight line by tween and ends its flight in at most one burst. Each
 * StartMove resets the state, sets an aim and calls MoveByTransform, which fixes the direction and
 * end point. The tween's end, the ground or an accepted hit on the hero leads to Burst, and
 * EndMove later returns the node to its pool. SetData belongs before StartMove, because range and
 * speed are read when the tween is made.
 */
#include "enemies/projectiles/zombie_bullet_controller.h"

#include "combat/hero/hero_controller.h"
#include "combat/hero/hero_hitbox_controller.h"
#include "engine/animation/rig.h"
#include "engine/physics/collider.h"
#include "engine/scene/pool.h"
#include "engine/tween/tweens.h"
#include "foundation/world/tags.h"
#include "rules/field/run_field.h"

namespace {

constexpr int kFigureOrder = 152;
constexpr float kSideReach = 10;

}  // namespace

void ZombieBulletController::OnCreate() {
    for (const Ref<Rig>& figure : {m_AnimFly, m_AnimDam, m_AnimImpact}) {
        if (!figure) continue;
        figure->GetNode().SetActive(false);
        figure->SetSortingOrder(kFigureOrder);
    }
}

void ZombieBulletController::UpdateRenderOrder() {
    for (const Ref<Rig>& figure : {m_AnimFly, m_AnimDam, m_AnimImpact})
        if (figure) figure->SetSortingOrder(kFigureOrder);
}

void ZombieBulletController::SetData(const ZombieBulletModel& data) {
    // Clone normalizes the copy, so the speed that MoveByTransform divides by is above 0.
    m_BulletData = data.Clone();
}

// Has to run before StartMove stores a target node, because it clears m_TargetMove.
void ZombieBulletController::ResetData() {
    m_TargetMove = nullptr;
    if (m_Collider) m_Collider->SetEnabled(true);
    IS_ALIVE = true;
    Tweens::KillId(GetNode().InstanceId());
    // One ID serves the whole flight, so repeated contacts carry the same one; it is 0 outside a
    // run.
    m_DamInstanceID = RunField::HasRun() ? RunField::NewHitID() : 0;
}

void ZombieBulletController::StartMove(MoveDirect direct) {
    ResetData();
    const Vec2 direction{static_cast<float>(direct), 0};
    // This point only gives the direction: from x = 2 with a direct of 1 the aim is x = 12, yet a
    // range of 6 ends the flight at x = 8.
    m_TargetPos = Position() + direction * kSideReach;
    MoveByTransform();
}

void ZombieBulletController::StartMove(Vec2 targetPosition) {
    ResetData();
    m_TargetPos = targetPosition;
    MoveByTransform();
}

void ZombieBulletController::StartMove(const Ref<Node>& target) {
    ResetData();
    m_TargetMove = target;
    MoveByTransform();
}

void ZombieBulletController::ShowOnly(const Ref<Rig>& shown, const char* animation, bool loop) {
    for (const Ref<Rig>& figure : {m_AnimFly, m_AnimDam, m_AnimImpact})
        if (figure) figure->GetNode().SetActive(figure == shown);
    if (!shown) return;
    shown->ClearTracks();
    shown->Set(0, animation, loop).SetMix(0);
}

void ZombieBulletController::DoIdle() {
    ShowOnly(m_AnimFly, GetAnimIdle(), true);
}

// Aimed once: the bullet does not follow a target that moves after this.
void ZombieBulletController::MoveByTransform() {
    DoIdle();
    const Vec2 aim = m_TargetMove ? m_TargetMove->Position() : m_TargetPos;
    m_MoveDirect = Normalized(aim - Position());
    const Vec2 end = Position() + m_MoveDirect * m_BulletData.m_BulletRange;
    GetNode().SetRotation(AngleOf(m_MoveDirect));
    // Time is range over speed: 9 units at 6 a second take 1.5 seconds. The instance ID lets
    // ResetData, Burst and EndMove kill this tween.
    Tweens::Sequence(*this)
        .Append(
            Tweens::Move(GetNode(), end, m_BulletData.m_BulletRange / m_BulletData.m_BulletSpeed).SetEase(Ease::Linear))
        .AppendCallback([this] { DoBoomWithGround(nullptr); })
        .SetId(GetNode().InstanceId());
}

void ZombieBulletController::OnTriggerEnter(Collider& other) {
    if (other.HasTag(GameTag::GROUND) && m_BulletData.m_CollideWithGround) {
        DoBoomWithGround(&other);
    } else if (other.HasTag(GameTag::HERO_HITBOX) && other.IsTrigger()) {
        DoCollideWithHero(other);
    }
}

void ZombieBulletController::DoCollideWithHero(Collider& collider) {
    const Ref<HeroHitboxController> hitBox = collider.Get<HeroHitboxController>();
    if (!hitBox || !hitBox->m_Hero) return;
    DamModel hit;
    hit.m_Dam = m_BulletData.m_Dam;
    hit.m_DamType = DamType::Bullet;
    hit.m_InstanceID = m_DamInstanceID;
    hit.m_ImpactDirect = m_MoveDirect;
    // If the hero does not take the hit, the bullet flies on with its trigger still enabled.
    if (hitBox->m_Hero->DoHittedByEnemies(hit, nullptr)) DoBoomWithHero(&collider);
}

void ZombieBulletController::Burst(const Ref<Rig>& shown, const char* animation) {
    // Marks the flight as over, so a later contact cannot burst it again. Killing the tween below
    // leaves the burst where it struck.
    IS_ALIVE = false;
    if (m_Collider) m_Collider->SetEnabled(false);
    Tweens::KillId(GetNode().InstanceId());
    Invoke("EndMove", kEndDelay, [this] { EndMove(); });
    ShowOnly(shown, animation, false);
}

bool ZombieBulletController::DoBoomWithHero(Collider*) {
    if (!IS_ALIVE) return false;
    Burst(m_AnimDam, GetAnimDam());
    return true;
}

void ZombieBulletController::DoBoomWithGround(Collider*) {
    if (!IS_ALIVE) return;
    Burst(m_AnimImpact, GetAnimImpact());
}

void ZombieBulletController::EndMove() {
    // ForceDestroy can get here before the delay is up; a timer left behind could end the node's
    // next flight.
    CancelInvoke("EndMove");
    Tweens::KillId(GetNode().InstanceId());
    Pool::Despawn(GetNode());
}

void ZombieBulletController::ForceDestroy() {
    CancelInvoke("ForceDestroy");
    if (m_Collider) m_Collider->SetEnabled(false);
    EndMove();
}
