#pragma once

#include "data/enums/perk_type.h"

#include <string>

#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/prefab.h"

class Collider;
class GunImpactEffect;
class HeroController;
class Rig;
class TriggerDetector;

// The surprise present's gift bomb. It sits where it was dropped until an enemy touches it or its fuse runs out, then
// plays its explosion and bursts: every enemy in the blast takes one hit of the gift's identity, and the skill is told
// where, to leave the gift's reward. A touch during the explosion changes nothing.
class BombGift : public Component {
public:
    void OnCreate() override;
    void OnDestroy() override;

    virtual void SpawnImpactFX();
    // An enemy's touch: true when it set the gift off.
    virtual bool DoHittedByEnemies(Collider& other);

    void Deploy();
    void ResetData();
    void PlayAnim();
    void PlayAnimDetonate();
    void Detonate();
    void Burst();
    void End();
    // The blast's size: the hero's mushroom-area bonus widens it.
    void SetExplosionSize(float size);
    void InitAnim();
    void ResetCallback() { m_OnExplode = {}; }

    float m_DmgRatio = 0;
    float m_Duration = 0;
    float m_Scale = 1;
    int m_DmgIDInstance = 0;
    Ref<Node> m_CacheTransform;
    bool IS_DETONATING = false;
    bool IS_ACTIVE = false;
    Ref<HeroController> m_Hero;
    PerkType m_Source = PerkType::None;  // whose damage its hits count as
    Ref<Rig> m_BombGiftAnimation;
    std::string m_AnimationAppearName, m_AnimationName, m_AnimationDetonateName;
    Ref<Node> m_ExplosionArea;
    Ref<Collider> m_ExplosionCollider;
    Ref<TriggerDetector> m_TriggerDetector;
    Prefab<GunImpactEffect> m_ImpactEffect;
    Action<Vec2> m_OnExplode;
};
