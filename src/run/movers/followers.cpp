/*
 * Moves, turns and scales objects after something else: a target, their own motion or the ground.
 * Most of the work is done anew in each frame or physics step from the current positions, so
 * little is carried over. RotateMoveDirect is the exception, as it remembers where it last turned,
 * and CastPosToGround acts only when called.
 */
#include "run/movers/followers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/world/layers.h"

namespace {

constexpr float kShadowFloor = 0.3f;
constexpr float kShadowFade = 5;
constexpr float kShadowHides = 2;
constexpr float kGroundRayStart = 2;
constexpr float kGroundRayLength = 30;

}  // namespace

void TargetFollower::Update() {
    if (m_TargetTransform) SetPosition(m_TargetTransform->Position());
}

// An interval of 0 or less is replaced by the length of the frame in which the object is created.
void RotateMoveDirect::OnCreate() {
    m_OldPos = Position();
    if (m_DeltaTime <= 0) m_DeltaTime = Time::Delta();
    currentTime = 0;
}

void RotateMoveDirect::Update() {
    currentTime += Time::Delta();
    if (currentTime < m_DeltaTime) return;
    currentTime = 0;
    const Vec2 motion = Position() - m_OldPos;
    // Standing still keeps the last heading, since a zero motion has no direction. A motion of (1,
    // 1) turns the object to 45 degrees.
    if (SqrLength(motion) > 0) GetNode().SetRotation(std::atan2(motion.y, motion.x) * 180 / std::numbers::pi_v<float>);
    m_OldPos = Position();
}

void RotateToTarget::OnStart() {
    m_OriginScale = GetNode().LocalScale().x;
    if (!m_SpriteRender) m_SpriteRender = GetNode().Get<SpriteRenderer>();
}

void RotateToTarget::FixedUpdate() {
    if (!m_Target) return;
    const Vec2 toTarget = m_Target->Position() - Position();
    // Turned out of the screen's depth towards the target, the facing lies along the target's direction in the
    // plane whatever the turn's limit: it points straight at it, and nowhere when it stands on the target.
    float angle = 0;
    // The clamp keeps a rounding error from pushing the ratio outside the range acos accepts, and
    // the length test avoids dividing by zero.
    if (Length(toTarget) >= 1e-15f)
        angle = std::acos(std::clamp(toTarget.x / Length(toTarget), -1.0f, 1.0f)) * 180 / std::numbers::pi_v<float>;
    // acos gives 0 to 180 and cannot tell up from down, so the sign comes from y: a target at (3,
    // -4) gives 53.13, turned to -53.13.
    if (toTarget.y <= 0) angle = -angle;
    GetNode().SetRotation(angle);
    if (!m_SpriteRender) return;
    const float width = m_SpriteRender->GetSprite().Bounds().Size().x;
    // A sprite 2 units wide with its target 6 away is scaled to 3 along x.
    if (width > 0) GetNode().SetLocalScale({Length(toTarget) / width, 1});
}

void FollowedShadow::Update() {
    if (!m_Target) {
        // Once off, the shadow stays off until something enables it again, even if a target is set
        // later.
        SetEnabled(false);
        return;
    }
    const float height = m_Target->Position().y;
    SetPosition({m_Target->Position().x, 0});
    if (m_ScaleWhenJump) {
        // At height 2 the scale is 1 - 2 / 5 = 0.6; from 3.5 upwards it holds at 0.3.
        const float scale = height > 0 ? std::max(1 - height / kShadowFade, kShadowFloor) : 1;
        GetNode().SetLocalScale(scale);
    } else {
        // Without scaling, the shadow keeps its size and is hidden while the target is higher than
        // 2.
        if (const Ref<Renderer> look = GetNode().Get<Renderer>()) look->SetEnabled(height <= kShadowHides);
    }
}

void CastPosToGround::SetPosToGround() {
    // Starting 2 above lets an object slightly sunk in the ground still find its surface. The ray
    // reaches 28 below the object, and without a hit the object stays put.
    const Vec2 from = Position() + Vec2{0, kGroundRayStart};
    if (const RayHit hit = Physics::Raycast(from, {0, -1}, kGroundRayLength, Layers::Ground))
        SetPosition({Position().x, hit.point.y + m_Height});
}
