#pragma once

#include "data/levels/camera_property.h"
#include "engine/async/routine.h"
#include "engine/core/callback.h"
#include "engine/scene/component.h"

class BoxCollider;
class Camera;
class CameraControl;
class ColliderDetector;
class MyCamera2DFollow;
class ScreenOverlayEffect;

// The run camera's service point. It keeps the visible width and height in world units, applies the camera settings
// that waves, skills and the run scene hand it, zooms on real time, answers whether points are on screen, shakes the
// view, and keeps the view box (tagged "CamBox", which makes the map grow) the size of the view.
class GameCameraController : public Component {
public:
    void OnCreate() override;
    void OnStart() override { SetupCamera(); }

    // Takes the width, and the height from it and the screen when the width is kept; then resizes the view box.
    void SetupCamera();
    // Keeps a copy of the settings, whose width is held between the configured least and most.
    void SetCameraProperties(const CameraProperty& props, bool immediate, float zoomSpeed);
    void SetupCameraProps();
    // At once for a speed of 0 or less, else a zoom at that many units a real second.
    void SetCameraSize(float width, float zoomSpeed);
    void ZoomCamera(float factor);
    void SetDamping(float damping);
    void SetCamLimitToCurPos();
    void StartFollow(Node& target);
    void StopFollow();
    void ShakeCam(float intensity, int shakes, float speed);
    bool IsShaking() const;

    // Measured from the middle of the view; an offset narrows the view on every side by half of it.
    bool CheckPointInsideCamera(Vec2 point) const;
    bool CheckPointInsideCamera(Vec2 point, float offset) const;
    // Against the view box, widened by the margin.
    bool CheckPointInsideScreen(Vec2 point, float margin) const;
    Vec2 GetPosInsideCamera() const;
    Vec2 GetBottomLeftPos() const;
    Vec2 GetTopRightPos() const;
    // The height in the world of the top edge of the field that a player sees: the view's own, or, under a cover, its
    // lower edge.
    float VisibleTop() const;
    // 1 left of (below) the view, 2 right of (above) it, 0 inside or on its edge.
    int CheckPointOutsideCameraHorizontal(Vec2 point) const;
    int CheckPointOutsideCameraVertical(Vec2 point) const;
    // The height that a view of this width shows on the screen as it is.
    static float CalcCamHeight(float width);
    void DoInk();

    Ref<Node> m_TargetFollow;
    Ref<MyCamera2DFollow> m_CameraFollow;
    Ref<Camera> m_MainCamera;
    Ref<CameraControl> m_CamShake;
    bool m_IsKeepWidth = true;
    float m_WidthToView = 20;
    float m_HeightToView = 10;
    float m_SpeedZoomCamera = 5;
    CameraProperty m_CamProps;
    Ref<ColliderDetector> m_CamBox;
    Ref<BoxCollider> m_CameraCollider;
    Ref<ScreenOverlayEffect> _ScreenOverlayEffect;
    // What lies over the top of the screen, as the run's bars do: the field shows under it.
    Ref<Node> m_TopCover;
    // After every change of the view's size.
    Action<> OnCameraChange;

private:
    Routine ZoomTo(float width);

    RoutineHandle m_Zoom;
};
