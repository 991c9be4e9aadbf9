#pragma once

#include "engine/scene/component.h"

// Moves the camera after its target, every physics step. Each axis eases onto the target, then holds still while the
// target stays inside a dead zone around the middle of the view, and follows again, more briskly, once it leaves it.
// The camera may be kept between a lowest and a highest position on either axis.
class MyCamera2DFollow : public Component {
public:
    void OnStart() override;
    void FixedUpdate() override { UpdateOffset(true); }

    void StartFollow(Node& target, bool useTargetOffset);
    void StopFollow() { m_EnableFollow = false; }
    void InitTargetInfo();
    // The target's position, or the camera's own without one.
    Vec2 GetTargetPosition() const;
    // The view size that the dead zone is a share of; z is not used.
    void SetOffsetZ(float z, float w, float h);
    // One step after the target; without smoothing it jumps onto it.
    void UpdateOffset(bool smooth);
    // Where the target sits in the view, from (0, 0) at the bottom left to (1, 1) at the top right.
    void SetTargetRatio(float ratioW, float ratioH);
    void UpdateMinPos();
    // How far the camera stands from its target when it has caught up.
    Vec2 GetCamOffset() const;
    void ForceUpdateOffset();

    bool m_IsFixedCam = false;
    float m_CamW = 10;
    float m_CamH = 17.75f;
    Ref<Node> m_Target;
    float m_Damping = 1;
    Vec2 m_LastTargetPosition{0, 0};
    Vec2 m_CurrentVelocity{0, 0};
    Vec2 m_OriginPos{0, 0};
    bool m_LockX = false, m_LockY = false;
    bool m_ReFollowX = false, m_ReFollowY = false;
    float m_LockYPos = 0, m_LockXPos = 0;
    Vec2 m_MinPos{0, 0};
    Vec2 m_MaxPos{0, 0};
    float m_RatioW = 0.5f;
    float m_RatioH = 0.5f;
    bool m_EnableLimitX = false, m_EnableLimitY = false;
    bool m_EnableFollow = false;
    float m_DeltaX = 0;
    float m_DeltaY = 0.5f;
    bool m_FollowXDone = false, m_FollowYDone = false;
};
