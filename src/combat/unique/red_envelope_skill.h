#pragma once

#include <vector>

#include "combat/skills/hero_active_skill.h"
#include "engine/scene/prefab.h"

class EnemyController;
class FortuneEnvelope;
class GunImpactEffect;

// The red envelope: at each cast a ring of `projectileCount` envelopes forms on a holder at the hero's middle and
// spins for `duration`, striking whom it brushes; then they gather at the hero and fly off one after another, each at
// one of the enemies nearest the hero, bursting on the first enemy they meet. The cooldown counts only while nothing
// spins. Without the holder no envelopes form, yet the cast and the cooldown run as usual.
class RedEnvelopeSkill : public HeroUniqueSkill {
public:
    static constexpr const char* kEnvelopePath = "Prefabs/Gameplay/Bullets/RedEnvelope/FortuneEnvelope";
    static constexpr const char* kImpactPath = "Prefabs/Gameplay/Bullets/RedEnvelope/FortuneEnvelopeImpact";

    void LoadPrefabs() override;
    void SetSkill(const Shared<PerkModel>& perk, int level) override;
    using HeroUniqueSkill::SetSkill;
    void ActivateSkill() override;
    void UseSkill() override;
    void StopSkill() override;
    void EnterCooldown() override;
    void Update() override;
    virtual void CreateEnvelope();

    void LoadConfig();
    // Ends the envelopes still spinning; launched ones fly on.
    void StopSpinningEnvelope();
    void FireEnvelope();
    // Up to `count` distinct targetable enemies strictly within the radius of the hero, nearest first.
    void GetEnemiesClosestInRadius(float radius, int count);
    static Vec2 AngleToVector2(float degrees) { return FromAngle(degrees); }

    Prefab<FortuneEnvelope> m_EnvelopePrefab;
    Prefab<GunImpactEffect> m_EnvelopeImpactPref;
    bool m_IsUsingSkill = false;
    Ref<Node> m_EnvelopeContainer;
    std::vector<Ref<FortuneEnvelope>> m_SpinningEnvelope;
    std::vector<Ref<EnemyController>> m_PossibleTargets;
    float m_Radius = 3;
    float m_SpinSpeed = 3;  // turns a second
    float m_BulletDeltaTime = 0.5f;
    float currentAngle = 0;
    float cooldownValue = 1;
};
