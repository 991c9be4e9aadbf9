#pragma once

#include <vector>

#include "combat/damage/dam_model.h"
#include "combat/hero/character_base.h"
#include "data/catalogue/enemies/zombie_model.h"
#include "engine/async/routine.h"
#include "engine/core/callback.h"
#include "engine/core/shared.h"
#include "engine/reflect/enum.h"

class Body;
class Collider;
class DamFX;
class EnemyRoundController;
class HeroController;
class InGameBase;
class ZombieTargetAttack;

// The enemy logic enters None, Appear, Idle, Attack and Die only.
GV_ENUM(ZombieState, None, Appear, Idle, Walk, Run, Jump, Attack, Hitted, Die, Fall);

// Every enemy of a run: mobs, elites and bosses, and the breakable map objects built on them (loot boxes, fences,
// chests). The base neither moves nor attacks; a kind overrides the hooks. A kind is a row of data over one of a few
// classes, never a class of its own. Spawners hand it scaled stats; it does no scaling itself.
class EnemyController : public CharacterBase {
public:
    using Callback = Action<EnemyController&>;

    // Spawning, in the order every spawner follows: SetCalcStat, SetSpawnPosition, ResetData, the options, the
    // target, DoAppear, DoActive.
    void SetCalcStat(float hp, float dmgShoot, float dmgMelee, float moveSpeed);
    void SetSpawnPosition(Vec2 position);
    virtual void ResetData();
    virtual void SetConfig(const ZombieModel& data);
    void SetHPShield(float shieldHP, float shieldAbsorbtion);
    void PhysicsColliderOff();
    void PhysicsColliderOn();
    virtual void DoAppear(float delay);
    virtual void DoActive();
    virtual void SetDirectToward(MoveDirect direct);
    void SetAttackImmediately();
    virtual void ClearCallback(bool completeReset);

    // Damage intake and death. True when the hit was taken (also when a shield blocked it). Either callback may be
    // empty; each takes this enemy.
    virtual bool DoHitted(DamModel damData, Callback onDeath = {}, Callback onDisappear = {});
    void HealEnemy(float value, bool showText);
    virtual void ApplyHarmfulEffect(const DamEffectModel& effect);
    void ApplyDirectHarmfulEffet(const DamEffectModel& effect);
    void ApplyHarmfulEffects(const std::vector<DamEffectModel>& effects);
    float GetHPRatio() const;
    virtual void DoDie(float dam, DamType damType, bool animDie);
    virtual void Expire(bool animDie);
    void ForceDie();
    virtual void ForceDisappear(float time);
    virtual void DoDisappear();
    virtual void StartFreezing(float freezeTime);
    virtual void EndFreezing();
    void SlowDown(float timeSlow);
    virtual void DoChangeTargetAttack();

    bool CanHitted() const override;

    // The enemy's own copy of its record.
    Shared<ZombieModel> m_ZombieData = ShareCopy(ZombieModel{});
    float m_HP = 0, m_DMGShoot = 0, m_DMGMelee = 0, m_MoveSpeed = 0;
    float m_HP_Original = 0, m_DMGShoot_Original = 0, m_DMGMelee_Original = 0, m_MoveSpeed_Original = 0;
    DamHistory m_DamHistory;

    // Spawn and group.
    int m_GroupID = 0;  // the spawning object's identity
    bool IS_BOSS_WAVE = false;
    bool m_NotFromGroup = false;  // split children and summons: nothing is dropped for them
    bool NEED_WARNING = true;
    bool IS_AUTO_SPAWN = false;
    bool NEED_ANIM_DIE = false;
    float m_ScaleSpeed = 1;
    Ref<EnemyRoundController> m_CurZone;

    // State.
    ZombieState m_CurrentState = ZombieState::None;
    MoveDirect m_CurrentDirect = MoveDirect::None;
    MoveDirect m_TowardDirect = MoveDirect::Right;
    bool CAN_GET_DAM = true;
    bool CAN_MOVE = false;
    bool IS_MOVING = false;
    bool m_Attacking = false;
    Ref<ZombieTargetAttack> m_TargetAttack;
    Ref<HeroController> m_Hero;
    Vec2 enemyDirection{0, 0};

    // Set by spawners, read at death.
    int m_MitosisCount = 0;
    float m_MitosisHPScale = 0.5f;
    float m_MitosisDmgShootScale = 0.5f;
    float m_MitosisDmgMeleeScale = 0.5f;
    float m_MitosisSpeedScale = 1.5f;
    bool m_IsAOEOnDeath = false;
    DamEffectModel m_AOEOnDeath;
    int m_GroundBulletCount = 0;
    float m_TimeWaitDisappear = 2;

    // Each called in the order added.
    Event<EnemyController&> m_OnDie;
    Event<EnemyController&> m_OnDisappear;
    Event<EnemyController&> m_OnHitted;
    Event<EnemyController&> m_OnHPUpdated;

    std::vector<Ref<DamFX>> m_ListAppliedDamFX;

    // Links that the template sets.
    Ref<Body> m_RigidBody;
    Ref<Collider> m_Collider;
    Ref<Collider> m_InternalPhysicsCollider;
    Ref<Node> m_HitBox;
    Ref<Node> m_TextDamSpawner;
    Ref<Node> m_AnimationHolder;
};
