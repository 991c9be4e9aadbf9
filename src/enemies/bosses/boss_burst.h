#pragma once

#include "data/catalogue/enemies/enemy_gun_model.h"
#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/scene/prefab.h"

class E_BulletController;

// One volley that a boss fires otherwise than its shooter's own burst: a second gun's (the bat's round and teleport
// guns, the flowers' side volleys), the petal burst whose speeds rise and fall, the bear's volley all at once, a ring
// along the way the boss faces (the trolls' last slams, the ghosts' rings) and a pair out of both flanks. Each is this
// one routine (BossController::IBurst) with a description; the table in docs/enemies.md gives each boss's.
struct BossBurst {
    // Where the first bullet goes: toward the target when `aimAtPlayer` (else the gun's default angle), or along the
    // boss's direction.
    enum class Aim { Target, Facing };

    EnemyGunModel gun;  // the count, fan or ring, step, delays and batches
    Aim aim = Aim::Target;
    bool aimAtPlayer = true;  // the flag of whichever gun decides the aim
    float turn = 0;           // degrees added to every direction
    int count = -1;           // the bullets of a batch in place of the gun's; a ring of them when the gun fans
    int petals = 0;           // the speeds rise and fall in so many petals; 0 for the gun's speed throughout
    bool firePointPerBullet = false;
    bool instant = false;  // every bullet in this frame, one batch
    // A frozen boss waits until it thaws before each batch; otherwise it waits a single frame and fires on.
    bool thawFirst = false;
    // The template that the volley fires, for a volley that depends on one: while it is empty the boss's default
    // bullet takes its place, the attack finishes and nothing is fired. No other template changes.
    Prefab<E_BulletController>* bullet = nullptr;
    // Fires one bullet: from, direction, speed.
    Action<Vec2, Vec2, float> fire;
};
