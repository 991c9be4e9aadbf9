#pragma once

#include "enemies/projectiles/e_bullet_controller.h"

class E_PoisonousSmoke;

// A wave that a boss sends along the ground: it flies as an enemy bullet and leaves a trail of poison behind it, a
// segment every fifth of a unit, each lasting its poison time.
class TrollGroundShockwave : public E_BulletController {
public:
    static constexpr float kSegmentSpacing = 0.2f;

    void DoStartMove() override;

    Prefab<E_PoisonousSmoke> m_ShockwaveAttack;  // one segment of the trail
    float m_PoisonTime = 1;

private:
    Routine ITrail();
    void SpawnSegment(Vec2 at);
};
