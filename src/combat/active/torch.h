#pragma once

#include "data/enums/perk_type.h"

#include <string>

#include "data/catalogue/enemies/dam_effect_model.h"
#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

class Body;
class Collider;
class EnemyController;
class HeroController;
class Rig;
struct RigAnimation;

// A thrown torch: it spins through the air for m_Range units without hurting anyone, then bursts into a burning patch
// that hurts every enemy inside it on entry and again every m_DmgIntervals seconds, for the burning time stretched by
// the hero's duration bonus. The torch skill, the cauldron and the inferno shroom all throw it.
class TorchOBJ : public Component {
public:
    static constexpr float kRange = 3;
    static constexpr float kSpinDegrees = 360;
    static constexpr int kFlyingOrder = 141;
    static constexpr int kBurningOrder = 13;

    void OnCreate() override;
    void LateUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    // A burning patch at once, where the torch stands; nothing in the game throws one this way.
    virtual void StartMove_BurstImmediately();
    virtual void StartMove(Vec2 direction, float speed);
    virtual void Burst();
    virtual void End();
    virtual void ResetData();
    // Waits in game or real time, then runs the action, unless it is empty.
    void WaitToCallFunc(float time, bool isRealTime, Action<> action);

    Ref<HeroController> m_Hero;
    PerkType m_Source = PerkType::None;  // whose damage its hits count as
    bool IS_ACTIVE = false;
    Ref<Body> m_Rigidbody;
    Ref<Node> m_CacheTransform;
    Ref<Rig> m_TorchAnimation;
    Ref<Collider> m_DmgCollider;
    float m_DmgRatio = 0;
    bool m_IsBurning = false;
    float m_BurningTime = 3;
    float m_DmgIntervals = 2;
    float m_Speed = 0;
    float m_Range = kRange;
    float currentTime = 0;
    float m_StartTime = 0;  // game time
    float m_LifeTime = 0;
    Vec2 m_MoveDirection{1, 0};
    DamEffectModel m_DmgEffect;
    std::string m_BulletAnimName = "Torch_Bullet";
    std::string m_ImpactAnimName = "Torch_Impact";
    const RigAnimation* bulletAnim = nullptr;
    const RigAnimation* impactAnim = nullptr;

private:
    void Play(const RigAnimation* animation, int order);
    void HurtEnemy(EnemyController& enemy);
};
