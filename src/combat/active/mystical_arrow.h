#pragma once

#include <vector>

#include "combat/skills/skill_projectile.h"

class TrailRenderer;

// The mystical arrow: it flies straight through every enemy on its way for its lifetime, hurting each one it touches,
// with an identity of its own for every touch, so that an enemy met twice is hurt twice. Its hits mark all but bosses
// as freezing.
class MysticalArrow : public SkillProjectile {
public:
    // Flies for `lifeTime` seconds.
    void OnCreate() override;
    void Launch(Vec2 direction, float speed, float lifeTime);
    void End() override;
    // Unlike other shots, one of no lifetime ends at once.
    void LateUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    bool m_IsFreeze = true;
    std::vector<Ref<TrailRenderer>> m_TrailChildRenderers;
};
