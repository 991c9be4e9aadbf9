/*
 * Holds the size of the run camera's view in world units, spreads it to the camera, the view box
 * and the collider, and tells where points lie against it. A new size enters through
 * SetCameraSize, at once or through the zoom routine, and both ways end in SetupCamera. Following
 * and shaking are handed to their own components, and a component that is absent is skipped. The
 * point tests take this node's position as the middle of the view.
 */
#include "rules/field/camera/game_camera_controller.h"

#include <algorithm>
#include <cmath>

#include "data/config/game_config_manager.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/ui_space.h"
#include "foundation/effects/screen_overlay_effect.h"
#include "rules/field/camera/camera_control.h"
#include "rules/field/camera/collider_detector.h"
#include "rules/field/camera/my_camera_2d_follow.h"

namespace {

constexpr float kZoomStepSeconds = 0.015f;
// In units of width per second: each zoom step changes the width by 20 * 0.015 = 0.3.
constexpr float kFactorZoomSpeed = 20;

}  // namespace

void GameCameraController::OnCreate() {
    if (!m_CameraFollow) m_CameraFollow = GetNode().Get<MyCamera2DFollow>();
    if (!m_MainCamera) m_MainCamera = GetNode().GetInChildren<Camera>(Inactive::Include);
    if (!m_CamShake) m_CamShake = GetNode().GetInChildren<CameraControl>(Inactive::Include);
    if (!m_CamBox) m_CamBox = GetNode().GetInChildren<ColliderDetector>(Inactive::Include);
}

// Keeps the screen's proportions: on 1080 x 1920 a width of 9 gives a height of 16. While the
// screen has no width, the view is taken as square.
float GameCameraController::CalcCamHeight(float width) {
    const Vec2 screen = Screen::Size();
    return screen.x > 0 ? screen.y * width / screen.x : width;
}

void GameCameraController::SetupCamera() {
    // Must come first, because the box and the collider below are sized from this height.
    if (m_IsKeepWidth) m_HeightToView = CalcCamHeight(m_WidthToView);
    if (m_MainCamera) {
        if (m_IsKeepWidth) {
            m_MainCamera->SetWidth(m_WidthToView);
        } else {
            m_MainCamera->SetHeight(m_HeightToView);
        }
    }
    if (m_CamBox) m_CamBox->SetupRangeDetect(m_WidthToView / 2, m_HeightToView / 2);
    if (m_CameraCollider) m_CameraCollider->m_Size = {m_WidthToView, m_HeightToView};
    // Called last, so that listeners find the parts already resized. During a zoom it is called at
    // every step.
    if (OnCameraChange) OnCameraChange();
}

void GameCameraController::SetCameraProperties(const CameraProperty& props, bool immediate, float zoomSpeed) {
    m_CamProps = props;
    if (m_CameraFollow) {
        MyCamera2DFollow& follow = *m_CameraFollow;
        follow.m_Damping = props.m_Damping;
        follow.m_DeltaX = props.m_DeltaX;
        follow.m_DeltaY = props.m_DeltaY;
        follow.m_FollowXDone = follow.m_FollowYDone = false;
        follow.SetTargetRatio(0.5f, 0.5f);
    }
    const GameConfigManager& config = GameConfigManager::getInstance();
    // The limits are applied to the stored copy, so ZoomCamera later starts from the limited width
    // too.
    if (m_CamProps.m_CameraWidth < config.CF_MIN_CAM_WIDTH) {
        m_CamProps.m_CameraWidth = config.CF_MIN_CAM_WIDTH;
    } else if (m_CamProps.m_CameraWidth > config.CF_MAX_CAM_WIDTH) {
        m_CamProps.m_CameraWidth = config.CF_MAX_CAM_WIDTH;
    }
    // A speed of 0 tells SetCameraSize to change the width at once, so a zoomSpeed of 0 does the
    // same without the immediate flag.
    SetCameraSize(m_CamProps.m_CameraWidth, immediate ? 0 : zoomSpeed);
}

void GameCameraController::SetupCameraProps() {
    SetCameraProperties(m_CamProps, true, 0);
}

void GameCameraController::SetCameraSize(float width, float zoomSpeed) {
    m_SpeedZoomCamera = zoomSpeed;
    if (zoomSpeed <= 0) {
        // A zoom still running would pull the width back toward its old goal at its next step.
        StopRoutine(m_Zoom);
        m_WidthToView = width;
        SetupCamera();
        if (m_CameraFollow) m_CameraFollow->UpdateOffset(true);
        return;
    }
    RestartRoutine(m_Zoom, ZoomTo(width));
}

Routine GameCameraController::ZoomTo(float width) {
    const float direction = width >= m_WidthToView ? 1.0f : -1.0f;
    const float step = m_SpeedZoomCamera * kZoomStepSeconds;
    while (direction > 0 ? m_WidthToView < width : m_WidthToView > width) {
        m_WidthToView += direction * step;
        if (direction > 0 ? m_WidthToView > width : m_WidthToView < width) m_WidthToView = width;
        SetupCamera();
        co_await RealSeconds(kZoomStepSeconds);
    }
}

void GameCameraController::ZoomCamera(float factor) {
    // Divides the width of the properties, not the one now shown, so factors do not build up: with
    // a width of 10, factor 2 gives 5 however often it is called, and factor 1 returns to 10.
    if (factor != 0) SetCameraSize(m_CamProps.m_CameraWidth / factor, kFactorZoomSpeed);
}

void GameCameraController::SetDamping(float damping) {
    if (m_CameraFollow) m_CameraFollow->m_Damping = damping;
}

void GameCameraController::SetCamLimitToCurPos() {
    // Moves only the horizontal lower limit; the vertical one stays as it was.
    if (m_CameraFollow) m_CameraFollow->m_MinPos.x = Position().x;
}

void GameCameraController::StartFollow(Node& target) {
    m_TargetFollow = target;
    if (m_CameraFollow) m_CameraFollow->StartFollow(target, true);
}

void GameCameraController::StopFollow() {
    m_TargetFollow = {};
    if (m_CameraFollow) m_CameraFollow->StopFollow();
}

void GameCameraController::ShakeCam(float intensity, int shakes, float speed) {
    if (m_CamShake) m_CamShake->Shake(intensity, shakes, speed);
}

bool GameCameraController::IsShaking() const {
    return m_CamShake && m_CamShake->IsShaking();
}

bool GameCameraController::CheckPointInsideCamera(Vec2 point) const {
    return CheckPointInsideCamera(point, 0);
}

// The offset comes off the full size, so half of it on each side: a view 10 wide with offset 2
// reaches 4 from the middle. Points on the edge count as inside.
bool GameCameraController::CheckPointInsideCamera(Vec2 point, float offset) const {
    const Vec2 d = point - Position();
    return std::abs(d.y) <= (m_HeightToView - offset) / 2 && std::abs(d.x) <= (m_WidthToView - offset) / 2;
}

bool GameCameraController::CheckPointInsideScreen(Vec2 point, float margin) const {
    const Vec2 d = point - Position();
    // Here the margin is added in full on each side: a half width of 5 with margin 1 reaches 6.
    // SetupCamera gives the box these same half sizes, so the fallback agrees with it.
    const Vec2 half = m_CamBox ? Vec2{m_CamBox->m_RangeDetectX, m_CamBox->m_RangeDetectY}
                               : Vec2{m_WidthToView / 2, m_HeightToView / 2};
    return std::abs(d.x) <= half.x + margin && std::abs(d.y) <= half.y + margin;
}

Vec2 GameCameraController::GetPosInsideCamera() const {
    const float w = m_WidthToView / 2;
    const float h = m_HeightToView / 2;
    // Braces are evaluated left to right, so x is drawn before y; swapping them would turn the
    // same random numbers into other points.
    return Position() + Vec2{Random::Range(-w, w), Random::Range(-h, h)};
}

Vec2 GameCameraController::GetBottomLeftPos() const {
    return Position() - Vec2{m_WidthToView / 2, m_HeightToView / 2};
}

Vec2 GameCameraController::GetTopRightPos() const {
    return Position() + Vec2{m_WidthToView / 2, m_HeightToView / 2};
}

// The world height below which the view is free of the top cover. On a screen 2000 pixels high, a
// cover whose lower edge is at 1800 hides 0.1 of it, so a view 16 high loses 1.6. The clamp keeps
// the result within the view when the cover reaches past the screen.
float GameCameraController::VisibleTop() const {
    const float top = GetTopRightPos().y;
    const float screenHeight = Screen::Size().y;
    if (!m_TopCover || !m_TopCover->IsActive() || screenHeight <= 0) return top;
    // The screen's pixels count up from its bottom edge.
    const float covered = std::clamp(1 - Ui::ScreenRect(*m_TopCover).min.y / screenHeight, 0.0f, 1.0f);
    return top - covered * m_HeightToView;
}

// 0 means between the two sides, edges included, 1 beyond the left and 2 beyond the right.
int GameCameraController::CheckPointOutsideCameraHorizontal(Vec2 point) const {
    if (point.x < GetBottomLeftPos().x) return 1;
    return point.x > GetTopRightPos().x ? 2 : 0;
}

// The same codes for height: 1 is below the view, 2 above it.
int GameCameraController::CheckPointOutsideCameraVertical(Vec2 point) const {
    if (point.y < GetBottomLeftPos().y) return 1;
    return point.y > GetTopRightPos().y ? 2 : 0;
}

void GameCameraController::DoInk() {
    // Without an overlay effect the call does nothing.
    if (_ScreenOverlayEffect) _ScreenOverlayEffect->DoOverlay();
}
