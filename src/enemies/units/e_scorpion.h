#pragma once

#include "enemies/projectiles/eyebat_poison_bullet.h"
#include "enemies/units/e_shooter_spine.h"

// The scorpion: a skeletal poison shooter that, at the event of each shot, spits one blob of poison from its sting
// straight at its target, at a speed drawn anew each time, whatever its gun's pattern. The blob bursts into a cloud.
class Act20_Scorpio2 : public E_PoisonSpineType {
public:
    using E_PoisonSpineType::SpawnBullet;

    void LoadPrefabs() override;
    Routine ISpawnBullet() override;
    void SpawnBullet(Vec2 startPos, Vec2 direction) override;

    Prefab<EyebatPoisonBullet> m_ScorpioPoisonBullet;
    Prefab<E_PoisonousSmoke> m_BulletPoisonRemains;
    float m_BulletMinSpeed = 3;
    float m_BulletMaxSpeed = 9;
};
