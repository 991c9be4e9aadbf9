#pragma once

#include "enemies/projectiles/e_bullet_controller.h"

class E_PoisonousSmoke;

// A wave that runs along the ground as an enemy bullet and leaves a trail of poison behind it, a patch every 0.2
// units of its way, each hurting by the wave's damage for `m_PoisonTime` seconds.
class TrollGroundShockwave : public E_BulletController {
public:
    static constexpr const char* kTrailPath = "Prefabs/Gameplay/Characters/Enemy/TrollShockWave";
    static constexpr float kTrailGap = 0.2f;

    void DoStartMove() override;

    Prefab<E_PoisonousSmoke> m_ShockwaveAttack;
    float m_PoisonTime = 1;

private:
    Routine ILeaveTrail();
};
