#pragma once

#include "combat/active/massive_rock.h"
#include "engine/scene/prefab.h"

class MysticalArrow;
class ThornBallBullet;

// A massive rock that also sheds a shot every m_FireRate seconds while it rolls, the first straight up at the launch,
// each next one turned a further 1 / m_BulletsPerCycle of a full turn counter-clockwise.
class SheddingRock : public MassiveRock {
public:
    void StartMove(Vec2 direction, float speed) override;
    void ResetData() override;
    void End() override;

    float m_FireRate = 0.5f;
    float m_Scale = 1;  // the shots' scale, before the hero's range bonus
    int m_BulletsPerCycle = 1;
    float m_SpawnDistance = 0.5f;
    float deltaAngle = 0;

protected:
    // The shot's place and scale, for the kinds to arm and launch.
    Vec2 ShotPosition(Vec2 direction) const;
    float ShotScale() const;
    // The damage ratio of each shot: the rock's, shared out over a full turn.
    float ShotDmgRatio() const;
    virtual void ShootThornBullet(Vec2 direction) = 0;

private:
    Routine IShootThornBullet();

    float m_ShotAngle = 0;  // radians
    RoutineHandle m_Shooting;
};

// The thorn ball sheds thorns that fly through every enemy in their way.
class ThornBall : public SheddingRock {
public:
    Prefab<ThornBallBullet> m_ThornBulletPrefab;
    float m_ThornDuration = 2;

protected:
    void ShootThornBullet(Vec2 direction) override;
};

// The sweep of magic sheds mystical arrows.
class SweepOfMagic : public SheddingRock {
public:
    Prefab<MysticalArrow> m_ThornBulletPrefab;
    float m_IceArrowDuration = 2;

protected:
    void ShootThornBullet(Vec2 direction) override;
};
