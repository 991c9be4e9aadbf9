/*
 * Moves, breaks and arms the map's special ground. Sinking ground runs on tweens tagged with its
 * node's ID, and its Update only shakes the camera while those tweens mark it as moving. Ice goes
 * from contact to break to switch-off through named invokes, with IS_ACTIVE closing the way back.
 * Blocks decide at the moment of collision whether they are dangerous, and ice and blocks share
 * one ray search to settle on the floor.
 */
#include "enemies/hazards/platforms.h"

#include "enemies/units/enemy_controller.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "foundation/world/layers.h"
#include "foundation/world/tags.h"
#include "rules/field/run_field.h"

namespace {

constexpr float kSinkDepth = 10;
constexpr float kSinkTime = 10;
constexpr float kShakeTime = 3;
constexpr float kShakeGap = 0.2f;
constexpr float kSameHeight = 0.2f;
constexpr float kCycleGap = 0.5f;
constexpr float kBreakDelay = 0.025f;
constexpr float kBreakFade = 0.25f;
constexpr float kBreakTime = 2;
constexpr float kRayRise = 2;
constexpr float kRayLength = 5;
// Compared with a squared speed, so the block must move faster than 0.5 a second.
constexpr float kCrushSpeedSqr = 0.25f;
constexpr float kCrushSpin = 5;  // degrees a second
constexpr int kMostHits = 100;

// Straight down from a little above `node`, onto the first platform, else the first ground, that lies below it. The
// object's own colliders are no floor.
void DropToFloor(Node& node) {
    const Vec2 at = node.Position();
    for (const int layer : {Layers::Platform, Layers::Ground}) {
        // Starts 2 above and is 5 long, so a floor can be found down to 3 below the node.
        std::vector<RayHit> hits =
            Physics::RaycastAll(at + Vec2{0, kRayRise}, {0, -1}, kRayLength, LayerMask(layer), kMostHits);
        std::erase_if(hits, [&node](const RayHit& hit) { return hit.collider && &hit.collider->GetNode() == &node; });
        if (hits.empty()) continue;
        for (const RayHit& hit : hits) {
            if (hit.collider && hit.point.y < at.y) {
                node.SetPosition({at.x, hit.point.y});
                return;
            }
        }
        return;
    }
}

}  // namespace

void MovableGround::OnCreate() {
    // Taken once, so that each rise returns to the same height and cycles do not drift.
    m_OriginPosY = Position().y;
}

void MovableGround::StartMove(float timeStable, float timeHide, MoveType moveType) {
    m_TimeStable = timeStable;
    m_TimeHide = timeHide;
    m_MoveType = moveType;
    m_CanMove = true;
    // With ManualMove this only stores the settings; movement then waits for the overload that
    // takes a target.
    if (m_MoveType == MoveType::AutoMove) DoMoveAuto();
}

void MovableGround::StartMove(Vec2 target, float speed) {
    if (std::abs(target.y - Position().y) <= kSameHeight) return;
    m_TargetMove = target;
    m_SpeedMove = speed;
    m_MoveType = MoveType::ManualMove;
    m_CanMove = true;
    DoMoveManual();
}

void MovableGround::StartShake() {
    m_TimeShakeCam = kShakeTime;
}

void MovableGround::StopMove() {
    m_CanMove = false;
    m_IsMoving = false;
    CancelInvoke("DoMoveAuto");
    Tweens::Kill(GetNode());
    // Both kills are needed: the automatic cycle is a sequence on this component, found by the ID,
    // and not by the node alone.
    Tweens::KillId(GetNode().InstanceId());
}

void MovableGround::SetMoving(bool moving) {
    m_IsMoving = moving;
    // Refills the shaking time, so a ten-second sink shakes for its first three seconds and then
    // goes on quietly.
    if (moving) m_TimeShakeCam = kShakeTime;
}

// One cycle of the automatic movement. With the default times it lasts 10 s standing, 10 s
// sinking, 5 s hidden, 10 s rising and a 0.5 s gap: 35.5 s in all.
void MovableGround::DoMoveAuto() {
    if (!m_CanMove) return;
    m_IsMoving = false;
    Node& node = GetNode();
    Tweens::Sequence(*this)
        .SetId(node.InstanceId())
        .AppendInterval(m_TimeStable)
        .AppendCallback([this] {
            SetMoving(true);
            if (m_Smoke) m_Smoke->Play();
        })
        .Append(Tweens::MoveLocal(node, node.LocalPosition() + Vec2{0, -kSinkDepth}, kSinkTime))
        .AppendCallback([this] { m_IsMoving = false; })
        .AppendInterval(m_TimeHide)
        .AppendCallback([this] { SetMoving(true); })
        .Append(Tweens::MoveY(node, m_OriginPosY, kSinkTime))
        .AppendCallback([this] {
            m_IsMoving = false;
            if (m_Smoke) m_Smoke->Stop();
            // The next cycle is a named invoke, so StopMove can cancel it in the gap when no tween
            // is left to kill.
            Invoke("DoMoveAuto", kCycleGap, [this] { DoMoveAuto(); });
        });
}

void MovableGround::DoMoveManual() {
    if (!m_CanMove) return;
    m_IsMoving = true;
    if (m_Smoke) m_Smoke->Play();
    // A new target replaces the move in progress, which would otherwise pull the ground the other
    // way.
    Tweens::KillId(GetNode().InstanceId());
    // Keeps the speed constant whatever the distance: 4 units at 0.8 take 5 seconds. The speed
    // must be above zero.
    const float seconds = Length(m_TargetMove - Position()) / m_SpeedMove;
    Tweens::Move(GetNode(), m_TargetMove, seconds).SetId(GetNode().InstanceId()).OnComplete([this] {
        m_IsMoving = false;
        if (m_Smoke) m_Smoke->Stop();
    });
}

// Every 0.2 s through the first three seconds of each move.
void MovableGround::Update() {
    if (!m_IsMoving) return;
    m_CountTimeShakeCam -= Time::Delta();
    m_TimeShakeCam -= Time::Delta();
    if (m_TimeShakeCam > 0 && m_CountTimeShakeCam <= 0) {
        m_CountTimeShakeCam = kShakeGap;
        RunField::ShakeCamera(0.35f, 8, 9, false);
    }
}

void IcePlatform::OnCreate() {
    if (!m_RigidBody) m_RigidBody = GetNode().Get<Body>();
    if (m_FXBreak) m_FXBreak->GetNode().SetActive(false);
}

void IcePlatform::OnTriggerEnter(Collider& other) {
    // The hero's body and hit box both touch it; a second contact before the break must not break it again.
    if (!other.HasTag(GameTag::HERO) || !IS_ACTIVE || IsInvoking("DoBreak")) return;
    Invoke("DoBreak", kBreakDelay, [this] { DoBreak(); });
}

void IcePlatform::DoBreak() {
    // Support and trigger go at once, while the sprite fades over 0.25 s; the node stays active
    // until BreakFinish so that the shards can be seen.
    if (m_RigidBody) m_RigidBody->SetSimulated(false);
    if (m_Collider) m_Collider->SetEnabled(false);
    IS_ACTIVE = false;
    if (m_SprIce) Tweens::Fade(*m_SprIce, 0, kBreakFade);
    if (m_FXBreak) {
        m_FXBreak->GetNode().SetActive(true);
        m_FXBreak->Play();
    }
    Invoke("BreakFinish", kBreakTime, [this] { BreakFinish(); });
}

void IcePlatform::BreakFinish() {
    SetActive(false);
}

void IcePlatform::SetPositionToFloor() {
    DropToFloor(GetNode());
}

void ReflexPlane::OnCreate() {
    if (!m_Collider) m_Collider = GetNode().Get<BoxCollider>();
    UpdateNormal();
}

void ReflexPlane::UpdateNormal() {
    m_Normal = Rotated(Vec2{0, 1}, GetNode().Rotation());
}

void DestructBlock::OnCreate() {
    if (!m_RigidBody) m_RigidBody = GetNode().Get<Body>();
}

bool DestructBlock::CanKillEnemy() const {
    if (!m_RigidBody) return false;
    if (SqrLength(m_RigidBody->Velocity()) > kCrushSpeedSqr || m_RigidBody->AngularVelocity() > kCrushSpin) return true;
    // A block at rest is still dangerous while something on the filter's layers overlaps it; one
    // hit is enough to answer, hence the limit of 1.
    return m_Collider && !Physics::Overlap(*m_Collider, m_LayerFilter, 1).empty();
}

void DestructBlock::OnCollisionEnter(const Collision& collision) {
    if (!collision.other.HasTag(GameTag::ENEMY)) return;
    const Ref<EnemyController> enemy = collision.other.Get<EnemyController>();
    // Kills outright, whatever HP the enemy has left. The IS_ALIVE test keeps a corpse from dying
    // again.
    if (enemy && enemy->IS_ALIVE && CanKillEnemy()) enemy->DoDie(0, DamType::Bullet, true);
}

void DestructBlock::SetPositionToFloor() {
    DropToFloor(GetNode());
}
