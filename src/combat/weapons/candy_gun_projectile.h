#pragma once

#include "combat/weapons/crossbow_projectile.h"

#include "engine/scene/prefab.h"

// A candy: a crossbow bolt that starts at a quarter of its size and grows to the whole in its first half second, and
// shows its burst wherever its flight ends, on a hit or not.
class CandyGunProjectile : public CrossbowProjectile {
public:
    void StartMove(Vec2 direction, float speed);
    void End() override;
    virtual void DoAnimBoom();

    Prefab<> m_ImpactEffect;
};
