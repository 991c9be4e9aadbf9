/*
 * Treats the view as an upright rectangle centred on the node and tests or draws points against
 * it.
 */
#include "run/camera/game_camera_controller.h"

#include <cmath>

#include "engine/core/random.h"

// TODO(run): following with damping and offsets, zoom, camera properties and the shake itself.

bool GameCameraController::CheckPointInsideCamera(Vec2 point, float offset) const {
    const Vec2 centre = Position();
    // The edge itself counts as inside: with a width of 10 and an offset of 1, a point 6 units to
    // the side still passes.
    return std::abs(point.x - centre.x) <= m_WidthToView / 2 + offset &&
           std::abs(point.y - centre.y) <= m_HeightToView / 2 + offset;
}

Vec2 GameCameraController::GetPosInsideCamera() const {
    const Vec2 centre = Position();
    return {centre.x + Random::Range(-m_WidthToView / 2, m_WidthToView / 2),
            centre.y + Random::Range(-m_HeightToView / 2, m_HeightToView / 2)};
}

void GameCameraController::ShakeCamera(float, int, float) {}

void GameCameraController::StartFollow(Node& target) {
    m_Target = target;
}
