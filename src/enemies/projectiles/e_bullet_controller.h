#pragma once

#include "enemies/projectiles/enemy_projectile.h"

// The pooled enemy bullet.
class E_BulletController : public EnemyProjectile {
public:
    // Ends the flight at once, as if it had hit.
    virtual void ForceDestroy();

    bool IS_ALIVE = false;  // flying
};
