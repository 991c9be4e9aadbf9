#pragma once

#include "combat/skills/skill_projectile.h"

class ParticleSystem;
class Rig;

// A blast that a blade throws: it flies straight for its range, through every enemy on its way, hurting each once with
// the weapon's attack and pushing it along its flight. Hits never stop it. The hero's duration bonus carries it
// further in time.
class SwordBlast : public SkillProjectile {
public:
    void OnCreate() override;
    void UpdateRenderOrder() override;
    void ResetData() override;
    void End() override;
    void ResetCallback();
    void DoIdle();
    void StartMove(Vec2 direction, float speed);
    void SetCallbackOnKillEnemy(Action<EnemyController&> callback);
    void SetCallbackOnEnemyDisappear(Action<EnemyController&> callback);

    Ref<Rig> m_SwordBlastAnimation;
    Ref<Node> m_SwordBlastSprite;
    Ref<ParticleSystem> m_SwordBlastParticle;
    std::string m_AnimName;
    bool m_RotateTowardDirection = true;
    Event<EnemyController&> m_OnDeath;
    Event<EnemyController&> m_OnDisappear;

protected:
    bool Deliver(EnemyController& enemy, const DamModel& hit) override;
};
