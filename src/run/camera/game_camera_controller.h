#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

// The run camera: it follows the hero, frames the view and shakes. Its node stands at the middle of the view.
class GameCameraController : public Component {
public:
    // True when the point lies in the view, widened on every side by the offset.
    bool CheckPointInsideCamera(Vec2 point, float offset = 0) const;
    // A point drawn evenly over the view.
    Vec2 GetPosInsideCamera() const;
    void ShakeCamera(float intensity, int shakes, float speed);
    bool IsShaking() const { return m_IsShaking; }
    void StartFollow(Node& target);

    float m_WidthToView = 10;
    float m_HeightToView = 17.75f;

private:
    bool m_IsShaking = false;
    Ref<Node> m_Target;
};
