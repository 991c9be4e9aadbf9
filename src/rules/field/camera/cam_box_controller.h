#pragma once

#include "engine/scene/component.h"

class BoxCollider;
class Camera;
class GameCameraController;

// Marks the camera's view box, so that what it enters (map tiles) knows it for the camera's.
class CamBoxController : public Component {
public:
    static constexpr const char* kTag = "CamBox";

    void OnCreate() override;

    Ref<BoxCollider> m_CamBox;
    Ref<GameCameraController> m_Cam;
};

// Keeps its box, every frame, the size of what its camera shows.
class CalculateCameraBox : public Component {
public:
    void OnCreate() override;
    void Update() override;

    Ref<Camera> cam;
    Ref<BoxCollider> camBox;
    float sizeX = 0;
    float sizeY = 0;
    float ratio = 0;
};
