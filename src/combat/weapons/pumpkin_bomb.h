#pragma once

#include "combat/skills/skill_projectile.h"

// A pumpkin bomb: it flies straight and bursts on the first enemy it touches or at the end of its range, hurting
// everyone within half a unit times its size with the hero's skill attack; the pumpkin gear doubles the reach of the
// burst and of its flash. Its flight lasts longer with the hero's duration bonus.
class PumpkinBomb : public SkillProjectile {
public:
    void OnCreate() override;
    void StartMove(Vec2 direction, float speed);
    void PlaySoundImpact() const;

    float m_Scale = 1;
    float m_BaseExplosionRadius = 0.5f;
    bool m_IsEvo = false;  // the big bomb's heavier burst sound

protected:
    float BurstRadius() const override;
};
