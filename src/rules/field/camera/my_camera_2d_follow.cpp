/*
 * Eases the camera toward its target plus an offset and decides for each axis whether it moves.
 * StartFollow sets the target and clears the done flags; each UpdateOffset then asks HoldAxis
 * whether an axis may rest, moves the camera, and lets SettleAxis note the first catch-up. The
 * flags of each axis carry over from step to step.
 */
#include "rules/field/camera/my_camera_2d_follow.h"

#include <cmath>

namespace {

constexpr float kReFollowTime = 0.3f;
constexpr float kCaughtUp = 0.1f;

// One axis of a step: whether it moves, and what it learns about following.
bool HoldAxis(float distance, float zone, bool& reFollow, bool locked) {
    // A zone of 0 never holds the axis here, since no distance is below 0.
    if (distance < zone && !reFollow) return true;
    if (distance >= zone) reFollow = true;
    return locked;
}

// The first catch-up ends the re-follow and marks the axis done; until then UpdateOffset moves it
// even inside the zone.
void SettleAxis(float gap, float distance, float zone, bool& reFollow, bool& done) {
    if (gap <= kCaughtUp && reFollow && !done) {
        reFollow = false;
        done = true;
    } else if (distance >= zone) {
        reFollow = true;
    }
}

}  // namespace

void MyCamera2DFollow::OnStart() {
    m_OriginPos = Position();
    if (GetNode().Parent()) GetNode().SetParent(nullptr);
    m_ReFollowX = m_ReFollowY = true;
}

void MyCamera2DFollow::StartFollow(Node& target, bool useTargetOffset) {
    m_EnableFollow = true;
    // Cleared even for the same target, so both axes move again until they have caught up.
    m_FollowXDone = m_FollowYDone = false;
    if (m_Target.Get() == &target) return;
    m_Target = target;
    if (useTargetOffset) InitTargetInfo();
}

void MyCamera2DFollow::InitTargetInfo() {
    m_LastTargetPosition = GetTargetPosition();
}

Vec2 MyCamera2DFollow::GetTargetPosition() const {
    return m_Target ? m_Target->Position() : Position();
}

void MyCamera2DFollow::SetOffsetZ(float, float w, float h) {
    m_CamW = w;
    m_CamH = h;
}

void MyCamera2DFollow::SetTargetRatio(float ratioW, float ratioH) {
    m_RatioW = ratioW;
    m_RatioH = ratioH;
}

Vec2 MyCamera2DFollow::GetCamOffset() const {
    // A ratio of 0.5 gives no offset; a width of 10 and a ratio of 0.25 give 5 - 2.5 = 2.5, so the
    // camera stands right of the target.
    return {m_CamW / 2 - m_CamW * m_RatioW, m_CamH / 2 - m_CamH * m_RatioH};
}

void MyCamera2DFollow::UpdateMinPos() {
    m_MinPos.x = GetTargetPosition().x + GetCamOffset().x - 15;
}

void MyCamera2DFollow::ForceUpdateOffset() {
    SetPosition(GetTargetPosition() + GetCamOffset());
}

void MyCamera2DFollow::UpdateOffset(bool smooth) {
    if (!m_EnableFollow || !m_Target) return;
    Vec2 target = m_Target->Position();
    if (m_ReFollowX && m_LockX) target.x = m_LockXPos;
    if (m_ReFollowY && m_LockY) target.y = m_LockYPos;
    const Vec2 camera = Position();
    const Vec2 offset = GetCamOffset();
    const float dx = std::abs(target.x - camera.x + offset.x);
    const float dy = std::abs(target.y - camera.y + offset.y);
    const float zoneX = m_CamW * m_DeltaX / 2;
    // A height of 17.75 and a share of 0.5 let the target stray up to 4.4375 units either way.
    const float zoneY = m_CamH * m_DeltaY / 2;

    const bool holdX = HoldAxis(dx, zoneX, m_ReFollowX, m_LockX);
    const bool holdY = HoldAxis(dy, zoneY, m_ReFollowY, m_LockY);
    const bool moveX = !(holdX && m_FollowXDone);
    const bool moveY = !(holdY && m_FollowYDone);

    // Both axes share one time, so a re-follow on one changes the pace of the other too.
    const float smoothTime = m_ReFollowX || m_ReFollowY ? kReFollowTime : m_Damping;
    Vec2 goal = target + offset;
    if (smooth) {
        const float step = Time::Delta();
        goal.x = SmoothDamp(camera.x, goal.x, m_CurrentVelocity.x, smoothTime, step);
        goal.y = SmoothDamp(camera.y, goal.y, m_CurrentVelocity.y, smoothTime, step);
    }
    // The upper limit is applied last, so it wins if the two cross.
    if (m_EnableLimitX) goal.x = std::min(std::max(goal.x, m_MinPos.x), m_MaxPos.x);
    if (m_EnableLimitY) goal.y = std::min(std::max(goal.y, m_MinPos.y), m_MaxPos.y);
    SetPosition({moveX ? goal.x : camera.x, moveY ? goal.y : camera.y});
    m_LastTargetPosition = target;

    SettleAxis(std::abs(target.x - camera.x), dx, zoneX, m_ReFollowX, m_FollowXDone);
    SettleAxis(std::abs(target.y - camera.y), dy, zoneY, m_ReFollowY, m_FollowYDone);
}
