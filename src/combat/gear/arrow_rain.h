#pragma once

#include <string>

#include "combat/skills/active_projectile.h"

class HeroController;
class ParticleSystem;

// The arrows of an arrow rain. Each that lands on a hittable enemy hurts it with the rain's fixed damage, rolled for a
// critical on its own, and slows it unless it is a boss.
class ArrowRainDamager : public Component {
public:
    void OnParticleCollision(Node& other) override;

    Ref<HeroController> m_Owner;
    bool m_DamageOn = false;
    float m_Dmg = 0;             // of one arrow, before the critical roll
    float m_DmgInterval = 0.5f;  // how long a hit enemy is slowed
};

// A shower of arrows from the gear's arrow-rain perk that falls on one spot for m_Duration of game time. Its damage is
// fixed as it starts, from the hero's skill attack then, doubled by the gear that doubles it.
class ArrowRain : public ActiveProjectile {
public:
    void UpdateRenderOrder() override {}
    void End() override;
    void ResetData() override {}
    void Strike();

    std::string m_AnimationName;
    Ref<ParticleSystem> m_ArrowRainParticle;
    float m_Duration = 0;
    float m_DmgIntervals = 0.5f;
    Ref<ArrowRainDamager> m_Damager;
};
