#pragma once

#include "data/enums/perk_type.h"

#include <string>

#include "combat/damage/dam_model.h"
#include "engine/core/callback.h"
#include "engine/scene/component.h"
#include "engine/scene/prefab.h"

class BloodBar;
class Collider;
class EnemyController;
class GunImpactEffect;
class HeroController;
class HeroIllusionHitboxController;
class ParticleSystem;
class Rig;
class ZombieTargetAttack;

// A mushroom decoy: mobs that walk into its provoking area go for it; it stands with hit points of its own, wincing
// out of reach for a moment after each hit, and detonates when its time is up or its hit points are gone. The blast,
// at the detonate animation's "Explosion" event (or 5 s later at the latest), hurts every enemy in it once.
class Shroom : public Component {
public:
    static constexpr float kImmortalAfterHit = 0.2f;
    static constexpr float kLatestBlast = 5;
    static constexpr int kMostHits = 50;

    void OnCreate() override;
    void OnDestroy() override;

    virtual void Burst();
    virtual void SpawnImpactFX();
    // Always answers that the hit was taken, also when it is ignored.
    virtual bool DoHittedByEnemies(const DamModel& hit, EnemyController* enemy);
    virtual void DoImmortal(float time);

    // Standing, idle, its self-detonation scheduled.
    void Deploy();
    void ResetData();
    void PlayAnim();
    void PlayAnimDetonate();
    void Detonate();
    void Damage();
    // Gone at once, without a blast.
    void End();
    void SetHP(float hp);
    void SetProvokerArea(float size);
    void SetExplosionSize(float size);
    void UpdateHP(bool updateSub);
    void DoEndImmortal();

    float currentHP = 0, maxHP = 0;
    float m_DmgRatio = 0;
    float m_Duration = 0;
    float m_Scale = 1;
    int m_DmgIDInstance = 0;
    bool IS_IMMORTAL = false;
    bool IS_DETONATING = false;
    bool IS_ACTIVE = false;
    Ref<HeroController> m_Hero;
    PerkType m_Source = PerkType::None;  // whose damage its hits count as
    Ref<ParticleSystem> m_ExplosionVisual;
    Ref<Rig> m_ShroomAnimation;
    std::string m_AnimationAppearName = "appear";
    std::string m_AnimationName = "idle";
    std::string m_AnimationDetonateName = "detonate";
    Ref<Node> m_ProvokerArea;
    Ref<Node> m_ExplosionArea;
    Ref<Collider> m_ExplosionCollider;
    Ref<Node> m_TextDamSpawner;
    Ref<ZombieTargetAttack> m_ZombieTargetAttack;
    Ref<HeroIllusionHitboxController> m_HitboxController;
    Action<> OnEndShroom;
    Ref<BloodBar> m_HPBar;
    Prefab<GunImpactEffect> m_ImpactEffect;
    Ref<Node> m_CacheTransform;

private:
    Routine IImmortal(float time);

    RoutineHandle m_Immortal;
};
