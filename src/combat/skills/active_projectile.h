#pragma once

#include "data/catalogue/enemies/dam_effect_model.h"
#include "data/enums/perk_type.h"
#include "engine/async/routine.h"
#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

class Body;
class Collider;
class EnemyController;
class HeroController;

// What every shot, slash and thrown thing of the hero shares: its owner, whose attack its hits use, and one hit
// identity per flight or sweep, so that it hurts each enemy once. It comes from a pool, ResetData prepares each use and
// End sends it back; the run scene ends every live one when a run stops.
class ActiveProjectile : public Component {
public:
    void OnCreate() override;
    virtual void UpdateRenderOrder() = 0;
    virtual void End() = 0;
    virtual void ResetData() = 0;
    void WaitToCallFunc(float time, bool isRealTime, Action<> action);

    Ref<HeroController> m_Hero;
    PerkType m_Source = PerkType::None;  // the skill that launched it, whose damage its hits count as
    Ref<Body> m_Rigidbody;
    bool IS_ACTIVE = true;
    Vec2 m_MoveDirection{1, 0};
    float m_DmgRatio = 0;
    int m_DmgIDInstance = 0;
    float m_Knockback = 0;
    float m_StartTime = 0;  // game time
    float m_LifeTime = 0;
    DamEffectModel m_DmgEffect;
    Ref<Node> m_CacheTransform;
};

// The enemy that a hero's hit object touched through this collider: the collider must be the enemy's hit box (or,
// for a unit without one, its own), so that a shot striking both meets the enemy once.
EnemyController* TouchedEnemy(const Collider& collider);
