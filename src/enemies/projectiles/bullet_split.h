#pragma once

#include "data/catalogue/enemies/enemy_gun_model.h"
#include "data/catalogue/enemies/zombie_model.h"
#include "engine/scene/prefab.h"

class E_BulletController;
class EnemyController;

// A bursting bullet's second volley, copied from it at the burst: the volley goes on after the bullet is back in its
// pool (or fired again), so it reads nothing of it. It runs on the run's bullet layer and ends when the scene closes.
struct BulletSplit {
    Prefab<E_BulletController> bullet;
    Shared<EnemyGunModel> gun;
    Shared<ZombieModel> zombieData;
    Ref<EnemyController> owner;
    Ref<Node> target;
    float damage = 0;
    Vec2 position{0, 0};
    Vec2 backward{-1, 0};  // the volley is aimed back along the flight
    // A third stage: each child splits again into these.
    Shared<EnemyGunModel> thirdGun;
    Prefab<E_BulletController> thirdBullet;

    // Fires the volley, batch by batch, at the gun's pace.
    static void Start(BulletSplit split);
    // One child from `start` along `direction`; nothing once the firing enemy is gone.
    void Fly(Vec2 start, Vec2 direction) const;
};
