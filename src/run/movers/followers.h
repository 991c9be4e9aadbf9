#pragma once

#include "engine/scene/component.h"

class SpriteRenderer;

// Stands where its target stands, every frame: the run's darkness follows the hero so.
class TargetFollower : public Component {
public:
    void Update() override;

    Ref<Node> m_TargetTransform;
};

// Keeps a child of a turning object upright.
class KeepRotation : public Component {
public:
    void FixedUpdate() override { GetNode().SetRotation(0); }
};

// Turns to face the way it has moved, once every interval.
class RotateMoveDirect : public Component {
public:
    void OnCreate() override;
    void Update() override;

    Vec2 m_OldPos{0, 0};
    float m_DeltaTime = 0;  // 0 or less: every frame
    float currentTime = 0;
};

// Points at its target every step and stretches its sprite to reach it: a tether, a beam.
class RotateToTarget : public Component {
public:
    void OnStart() override;
    void FixedUpdate() override;

    Ref<Node> m_Target;
    Ref<SpriteRenderer> m_SpriteRender;
    float m_OriginScale = 1;
};

// The shadow of something that jumps: it stays on the ground under its target and shrinks as the target rises.
class FollowedShadow : public Component {
public:
    void Update() override;

    Ref<Node> m_Target;
    bool m_ScaleWhenJump = true;
};

// Puts its object on the ground below it.
class CastPosToGround : public Component {
public:
    void SetPosToGround();

    float m_Height = 0;
};
