#pragma once

#include "combat/skills/active_projectile.h"
#include "engine/core/callback.h"

class EnemyController;
class HeroActiveSkill;

// A hit box that stays out with its owner: a weapon's blade, a bat's bite. Each Refresh starts a new attack, whose
// hits count anew; between two, it hurts each enemy once.
class WeaponDamBox : public Component {
public:
    void OnCreate() override;
    void Refresh();
    void OnTriggerEnter(Collider& other) override;

    Ref<Node> m_CacheTransform;
    Ref<HeroController> m_Hero;
    Ref<Collider> m_Collider;
    Ref<HeroActiveSkill> m_OwnerSkill;
    bool m_IsSkill = false;
    DamEffectModel m_DmgEffect;
    float m_MeleeDmgMultiplier = 1;  // only above 1
    int m_InstanceID = 0;

    Event<> m_OnHit;
    // Handed to each enemy struck.
    Event<EnemyController&> m_OnDeath;
    Event<EnemyController&> m_OnDisappear;
};

// The hit box of a summon. Every touch is a hit of its own, so an enemy that leaves and comes back is hurt again. Its
// hits carry no side effect and none of the hero's bonuses.
class PetDmgBox : public Component {
public:
    void SetSkill(HeroController& hero, float ratio, float knockbackForce);
    void OnTriggerEnter(Collider& other) override;

    Ref<HeroController> m_Hero;
    PerkType m_Source = PerkType::None;  // whose damage its bites count as
    float dmgRatio = 0;
    float knockback = 0;
    float m_DmgMultiplier = 1;
    bool m_IsSkill = false;
};

// A burning area: every m_TimeStep seconds it hurts every enemy inside its collider with one shared identity, the
// hero's flame damage per second times the tick. Walls do not shield anyone from it.
class GunDPS : public Component {
public:
    static constexpr int kMostTargets = 100;

    void OnCreate() override;
    virtual void SetHero(HeroController& hero) { m_Hero = hero; }
    virtual void EnableDam();
    virtual void DisableDam();
    void Update() override { CheckDam(false); }
    virtual void CheckDam(bool forceCheck);

    Ref<Collider> m_Collider;
    float timeCheckDam = 0;  // game time of the last tick
    float m_TimeStep = 0.5f;
    Ref<HeroController> m_Hero;
    bool IS_DMG_OVER_WALL = true;
};
