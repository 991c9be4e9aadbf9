#pragma once

#include "engine/physics/layer_mask.h"
#include "engine/reflect/enum.h"
#include "engine/scene/component.h"
#include "foundation/world/layers.h"

class Body;
class Collider;
class ParticleSystem;
class SpriteRenderer;

GV_ENUM(MoveType, AutoMove, ManualMove);

// Ground that a level lets sink and rise on a timer, or moves to a height it is given, shaking the camera as it goes.
class MovableGround : public Component {
public:
    void OnCreate() override;
    void Update() override;

    void StartMove(float timeStable, float timeHide, MoveType moveType);
    // Ignored when the target is within 0.2 of the ground's height.
    void StartMove(Vec2 target, float speed);
    void StartShake();
    void StopMove();

    float m_TimeStable = 10;
    float m_TimeHide = 5;
    float m_OriginPosY = 0;
    Ref<ParticleSystem> m_Smoke;
    bool m_CanMove = false;
    bool m_IsMoving = false;
    float m_TimeShakeCam = 3;
    float m_CountTimeShakeCam = 0;
    MoveType m_MoveType = MoveType::AutoMove;
    Vec2 m_TargetMove{0, 0};
    float m_SpeedMove = 0.8f;

private:
    void DoMoveAuto();
    void DoMoveManual();
    void SetMoving(bool moving);
};

// Ice over a gap that breaks a moment after the hero steps on it, and melts away.
class IcePlatform : public Component {
public:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void DoBreak();
    void BreakFinish();
    // Down onto the platform or the ground below, if there is any within reach.
    void SetPositionToFloor();

    Ref<Body> m_RigidBody;
    Ref<Collider> m_Collider;
    bool IS_ACTIVE = true;
    Ref<ParticleSystem> m_FXBreak;
    Ref<SpriteRenderer> m_SprIce;
};

// A plane that knows which way it faces, for what bounces off it.
class ReflexPlane : public Component {
public:
    void OnCreate() override;
    void UpdateNormal();

    Vec2 m_Normal{0, 1};
    Ref<Collider> m_Collider;
};

// A block that crushes the enemies it runs into while it moves, spins, or bears the hero.
class DestructBlock : public Component {
public:
    void OnCreate() override;
    void OnCollisionEnter(const Collision& collision) override;
    bool CanKillEnemy() const;
    void SetPositionToFloor();

    Ref<Body> m_RigidBody;
    Ref<Collider> m_Collider;
    LayerMask m_LayerFilter = Layers::Hero;  // what bearing it arms it
};
