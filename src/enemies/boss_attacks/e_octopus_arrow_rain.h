#pragma once

#include "enemies/projectiles/enemy_projectile.h"
#include "engine/core/callback.h"
#include "engine/reflect/enum.h"

class HeroController;
class ParticleSystem;

GV_ENUM(E_ArrowRainState, Start, StartToPursue, Pursue);

// Hurts whatever hero or decoy a falling arrow of the rain lands on, each arrow a hit of its own.
class E_OctopusArrowRainDamager : public Component {
public:
    void OnParticleCollision(Node& other) override;

    Ref<EnemyController> m_Owner;
    bool m_DamageOn = false;
};

// A boss's rain of arrows. It first marks the hero, following it for its warning time; then it holds still for a
// second, the moment to get out; then the arrows fall for its life, the rain creeping after the hero at a walk.
class E_OctopusArrowRain : public EnemyProjectile {
public:
    static constexpr std::string_view kTemplate = "Prefabs/Gameplay/Characters/Enemy/BossAttack/ArrowRain";
    static constexpr float kHoldStill = 1;

    void Update() override;

    void StartArrowRain();
    // Without telling the boss, and straight back to the pool: the boss is gone.
    void ForceEnd();

    Ref<HeroController> m_Target;
    Ref<E_OctopusArrowRainDamager> m_Damager;
    bool IS_ACTIVE = true;
    E_ArrowRainState m_CurrentState = E_ArrowRainState::Start;
    float m_StartTime = 2;
    float m_LifeTime = 3;
    Ref<Node> m_ArrowRainStart;  // the mark on the ground
    Ref<ParticleSystem> m_ArrowRainParticle;
    float m_FollowSpeed = 2;
    Action<E_OctopusArrowRain&> m_OnEndChasing;

private:
    Routine IRain();
    void Halt();
    void End();
    void Retarget();
};
