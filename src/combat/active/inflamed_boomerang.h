#pragma once

#include "data/enums/perk_type.h"

#include <vector>

#include "combat/skills/hero_active_skill.h"
#include "data/catalogue/enemies/dam_effect_model.h"
#include "engine/scene/prefab.h"

class HeroController;
class ParticleSystem;
class SpriteRenderer;
class TrailRenderer;

// One of the two flaming boomerangs of a whirl: it slides out along the whirl's turning arm, and hurts each enemy it
// touches once a whirl.
class InflamedBoomerang : public Component {
public:
    void OnCreate() override;
    virtual void DoIdle();
    virtual void UpdateRenderOrder() {}
    virtual void ResetData();
    // Out along the arm at this signed speed.
    void StartMove(float speed);
    void EndTrails();

    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    int m_DmgIDInstance = 0;
    float m_DmgRatio = 0;
    bool IS_ACTIVE = false;
    float m_Speed = 0;
    Ref<HeroController> m_Hero;
    PerkType m_Source = PerkType::None;  // whose damage its hits count as
    Ref<SpriteRenderer> m_BoomerangSprite;
    Ref<ParticleSystem> m_BoomerangParticle;
    DamEffectModel m_DmgEffect;  // set on the template
    std::vector<Ref<TrailRenderer>> m_TrailChildRenderers;
    Ref<Node> m_CacheTransform;
    float m_SpinSpeed = -1080;  // degrees a second of the picture
};

// A whirl of fire: two flaming boomerangs on an arm that turns clockwise and lengthens, so that they spiral out from
// its middle until m_Duration (stretched by the hero's duration bonus) is over.
class InflamedBase : public Component {
public:
    void OnCreate() override;
    // Ends after the time; nothing calls it in play.
    virtual void WaitToEnd(float time, bool isRealTime);
    void StartMoving(float speed, float size);
    void ResetData();
    // Back to the pool; the run also calls it when it stops the hero's skills.
    void End();

    void Update() override;
    void LateUpdate() override;

    Ref<HeroController> m_Hero;
    PerkType m_Source = PerkType::None;  // whose damage its hits count as
    Ref<InflamedBoomerang> m_Boomerang, m_Boomerang2;
    bool IS_ACTIVE = false;
    float m_Duration = 3;  // seconds, set on the template
    float m_DmgRatio = 0;
    float m_Speed = 0;
    float m_RotateSpeed = 1.5f;
    float currentAngle = 0;
    float m_StartTime = 0, m_LifeTime = 0;
    Ref<Node> m_CacheTransform;
};

// The inflamed boomerang: at each end of its cooldown it sets down `projectileCount` whirls of fire, the first round
// the hero and the others at random points of the screen, kept inside the map's walls.
class InflamedBoomerangSkill : public HeroActiveSkill {
public:
    static constexpr const char* kWhirlPath = "Prefabs/Gameplay/Bullets/Boomerang/InflamedBoomerang";

    void LoadPrefabs() override;
    void SetSkill(const Shared<PerkModel>& perk) override;
    using HeroActiveSkill::SetSkill;
    void UseSkill() override;
    // The row, with the gear's extra boomerangs as extra whirls.
    void SetIncreaseStat(const ActivePerkStat& row) override;

    Prefab<InflamedBase> m_WhirlPrefab;

private:
    void SpawnInflamedBoomerang();
};
