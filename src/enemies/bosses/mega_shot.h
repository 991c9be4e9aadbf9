#pragma once

#include "data/catalogue/enemies/enemy_gun_model.h"
#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/core/shared.h"
#include "engine/scene/prefab.h"

class E_BulletController;
class E_Shooter;

// The mega shot: one great bullet of `mega`, which must be a horizon bullet, with `boss`'s data and current gun, that
// drops a pair of `split` bullets (of `splitGun`) out to either side at once and then every `interval` units of its
// flight. It homes when the boss's gun does. Nothing flies from a template that is no horizon bullet.
struct MegaShot {
    Prefab<E_BulletController> mega;
    Prefab<E_BulletController> split;
    Shared<EnemyGunModel> splitGun;
    float interval = 1.5f;

    void Fire(E_Shooter& boss, Vec2 from, Vec2 direction) const;
    // The boss's firing step at its shot's event: it is marked attacking and shooting, `spawn` sends the great bullet
    // from its fire point towards its target (to the right while it faces nowhere) when there is one to send, and its
    // attack finishes.
    void Step(E_Shooter& boss, const Action<Vec2, Vec2>& spawn) const;
};
