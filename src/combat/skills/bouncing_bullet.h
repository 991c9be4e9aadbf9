#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

class Body;

// A ball for trying bounces in a test scene: X and Z turn its aiming arm, C shoots it along the arm.
class BouncingBullet : public Component {
public:
    static constexpr float kTurnStep = 5;  // degrees a frame
    static constexpr float kShotSpeed = 15;

    void OnStart() override;
    void Update() override;
    void FixedUpdate() override;

    Ref<Node> m_ShotDirCenter;
    Ref<Node> m_ShotDirObj;
    Ref<Body> m_Rigibody;
    bool m_GiveVelocity = false;
};
