#pragma once

#include "engine/scene/component.h"

class Camera;
class SpriteRenderer;

// Sizes a camera so that a fixed design area stays in view on any screen: the width on screens as tall as 16:9 or
// taller, the height on wider ones.
class FitCamera : public Component {
public:
    static constexpr float kWidth = 8.971467f;
    static constexpr float kHeight = 15.975f;

    void OnCreate() override { SetupCameraSize(); }
    void OnStart() override { SetupCameraSize(); }

    void SetupCameraSize();
    void SetupScreenAndCamera(float size);

    float widthToBeSeen = kWidth;
    float heightToBeSeen = kHeight;
    bool IsKeepWidth = true;
    Ref<Camera> cam;
};

// Stretches its object over what the fitted camera shows.
class SpriteFitCamera : public Component {
public:
    void OnCreate() override { DoFitToCamSize(); }
    void OnStart() override { DoFitToCamSize(); }

    void DoFitToCamSize();

    Ref<FitCamera> mFitCam;
};

// Rolls a strip of three copies of one piece endlessly to the left: a piece that leaves at m_LeftPos comes back behind
// the last.
class ScrollBG : public Component {
public:
    void OnCreate() override;
    void OnStart() override { StartRolling(); }

    void InitInstances();
    void StartRolling();
    void RollingInstance(Node& piece);

    Vec2 m_FirstPos{0, 0};
    float m_LeftPos = 0;
    float m_Range = 100;
    float m_MoveSpeed = 15;
    Ref<Node> m_Instance0, m_Instance1, m_Instance2;
    Ref<Node> m_LastInstance;
};

// Scrolls a repeated picture within its bounds.
class ScrollingBG : public Component {
public:
    void OnCreate() override;
    void Update() override;

    float m_VelocityX = 0;
    float m_VelocityY = 0;
    int m_Order = 0;
    Ref<SpriteRenderer> m_MeshRender;
    Vec2 m_Offset{0, 0};
};
