#pragma once

#include "combat/skills/skill_projectile.h"

// The magic ball: it flies straight for its lifetime and bursts on the first enemy it touches, or where it is when
// its time is up, hurting every enemy around it once with the hero's skill attack.
class MagicBall : public SkillProjectile {
public:
    void OnCreate() override;
    void ResetData() override;
    // Flies for `lifeTime` seconds, longer by the hero's duration bonus.
    void Launch(Vec2 direction, float speed, float lifeTime);

    float m_FirstScale = 1;  // of the burst, set on the template
    float m_AOERange = 1.5f;
    float m_Scale = 1;
};

// The ball of destruction: it passes through enemies, hurting each it touches once, and bursts at its m_MaxHitCount-th
// touch (a second touch of the same enemy counts too) or at the end of its lifetime.
class BallOfDestruction : public MagicBall {
public:
    void ResetData() override;
    void OnTriggerEnter(Collider& other) override;

    int m_MaxHitCount = 5;
    int currentHitCount = 0;
};
