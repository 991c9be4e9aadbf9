#pragma once

#include <string>
#include <vector>

#include "combat/damage/dam_model.h"
#include "combat/hero/character_base.h"
#include "data/catalogue/enemies/zombie_model.h"
#include "engine/async/routine.h"
#include "engine/core/callback.h"
#include "engine/core/shared.h"
#include "engine/reflect/enum.h"

class Body;
class CharacterAnimationController;
class Collider;
class DamFX;
class EnemyHPShield;
class EnemyRoundController;
class FlashingEffect;
class HeroController;
class RunScene;
class PaintedRenderer;
class ZombieDamBox;
class ZombieTargetAttack;

// The enemy logic enters None, Appear, Idle, Attack and Die only.
GV_ENUM(ZombieState, None, Appear, Idle, Walk, Run, Jump, Attack, Hitted, Die, Fall);

// Every enemy of a run: mobs, elites and bosses, and the breakable map objects built on them (loot boxes, fences,
// chests). The base neither moves nor attacks; a kind overrides the hooks. A kind is a row of data over one of a few
// classes, never a class of its own. Spawners hand it scaled stats; it does no scaling itself.
//
// enemy_controller.cpp holds the life from the pool to the appearance, enemy_behaviour.cpp the rules of each frame
// (targets, freezing, knockback, slowing, sleep), enemy_intake.cpp the hits and heals, enemy_death.cpp the death.
class EnemyController : public CharacterBase {
public:
    using Callback = Action<EnemyController&>;

    // Spawning, in the order every spawner follows (PlaceEnemy does it): SetCalcStat, SetSpawnPosition, ResetData,
    // the options, the target, DoAppear, DoActive.
    void SetCalcStat(float hp, float dmgShoot, float dmgMelee, float moveSpeed);
    virtual void SetSpawnPosition(Vec2 position);
    virtual void ResetData();
    // The record becomes a copy of this one.
    virtual void SetConfig(const ZombieModel& data);
    void SetHPShield(float shieldHP, float shieldAbsorbtion);
    void PhysicsColliderOff();
    void PhysicsColliderOn();
    virtual void DoAppear(float delay);
    virtual void DoActive();
    virtual void SetDirectToward(MoveDirect direct);
    // The first attack is due at once.
    void SetAttackImmediately();
    // The death and hit callbacks; the disappear ones too only with `completeReset`.
    virtual void ClearCallback(bool completeReset);

    // Damage intake and death. True when the hit was taken (also when a shield blocked it). Either callback may be
    // empty; each takes this enemy.
    virtual bool DoHitted(DamModel damData, Callback onDeath = {}, Callback onDisappear = {});
    virtual void UpdateGetDamEffect(float dam, bool isCrit);
    void HealEnemy(float value, bool showText);
    virtual void ApplyHarmfulEffect(const DamEffectModel& effect);
    void ApplyDirectHarmfulEffet(const DamEffectModel& effect);
    // Each with the attack of this enemy's hero as its value.
    void ApplyHarmfulEffects(const std::vector<DamEffectModel>& effects);
    virtual void ApplyDmgEffect(const DamEffectModel& effect);
    virtual void RemoveListDamFX();
    float GetHPRatio() const;
    void OnHPShieldBroken();
    virtual void DoDie(float dam, DamType damType, bool animDie);
    // A death by time: "OnEnemyExpired" rather than "OnEnemyDie", so nothing is counted or dropped.
    virtual void Expire(bool animDie);
    void ForceDie();
    virtual void ForceDisappear(float time);
    virtual void DoDisappear();
    virtual void PlaySoundDie() {}
    void PerformMitosis();
    void CreateAOEOnDeath();
    void SpawnGroundBulletOnDeath();
    void SpawnGroundBullet(Vec2 posStart, Vec2 targetPos);

    // Statuses.
    virtual void StartFreezing(float freezeTime);
    virtual void EndFreezing();
    // Half speed for `timeSlow` seconds; a second slow restarts the time rather than halving again.
    void SlowDown(float timeSlow);
    // Every timed boost of an enemy: `value` times `factor` for `seconds` of game time, then whatever `base` gives. A
    // second boost in the same slot first stops the one running and sets the value back, so boosts never stack.
    void StartTimedBoost(RoutineHandle& slot, float& value, std::function<float()> base, float factor, float seconds);
    virtual void DoKnockBack(float knockBackForce, Vec2 direct);
    virtual void DoEndKnockback();
    bool CanHitted() const override;
    void DoPause() override;
    void DoResume() override;
    Vec2 GetTextFXPosition() const override;
    void DoSleepStart(float timeSleep) override;
    void DoSleepEnd() override;
    void DoBlindStart(float timeBlind) override;

    // Targets.
    virtual void DoFindTargetAttack();
    // Asks the run for a target now.
    virtual void DoChangeTargetAttack();
    virtual void DoTurnTowardTarget();
    virtual void CalcMaxDistance();

    // The appearance, step by step; kinds with an appear animation end it through TriggerAnimAppearFinish.
    virtual void Appear();
    void TriggerAnimAppearFinish();
    virtual void OnAppearFinish();
    virtual void ActionAppearFinish();
    // Whether a boss of this kind says so on the bus once it has appeared.
    virtual bool AnnouncesBossAppearFinish() const { return true; }
    // From any state but Die, for bosses whose intro ends.
    void ForceAppearFinish();
    virtual void OnBossIntroFinish() {}
    void SendBossAppear();
    void SendBossAppearFinish();
    virtual void DoIdle(bool isForce);

    virtual void UpdateRenderOrder();
    virtual void ShowShadow();
    virtual void HideShadow();
    virtual void LoadPrefabs() {}
    virtual void UpdateWeaponImage() {}
    virtual void OnCameraZoom() {}
    virtual void DoAnimMove() {}

    // The run's scene, or none outside a run.
    static RunScene* GetIngameBase();
    bool IsDying() const { return m_CurrentState == ZombieState::Die; }
    bool IsBoss() const { return m_ZombieData->IsBoss(); }
    bool IsMob() const { return m_ZombieData->m_EnemyRank == EnemyRank::Mob; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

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
    std::string m_InitedPrefabSkin;

    // State.
    ZombieState m_CurrentState = ZombieState::None;
    MoveDirect m_CurrentDirect = MoveDirect::None;
    MoveDirect m_TowardDirect = MoveDirect::Right;
    bool CAN_GET_DAM = true;
    bool m_IsFence = false;  // a post of the arena's wall, which no aim takes: read for every enemy of every search
    bool CAN_MOVE = false;
    bool IS_MOVING = false;
    bool m_Attacking = false;
    float timeAttack = 0;
    float timeUpdateCount = 0;  // toward the next re-aim
    float deltaTimeAttack = 0;  // toward the next attack
    Ref<ZombieTargetAttack> m_TargetAttack;
    Ref<HeroController> m_Hero;
    Vec2 enemyDirection{0, 0};
    float m_SqrMaxDistance = 1;  // the leash, squared
    float knockbackTime = 0;
    float freezeTime = 0;
    bool OnFreezing = false;
    float m_DeltaHitTime = 0;

    // Shields.
    float m_DmgShootShieldBoost = 0, m_DmgMeleeShieldBoost = 0, m_SpeedShieldBoost = 0;  // once the HP shield breaks
    bool m_HaveImmortalShield = false;
    bool m_ActiveImmortalShield = false;
    float m_DelayImmortalShield = 0;
    float m_ImmortalShieldDuration = 2;
    float m_ImmortalShieldCD = 2;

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

    // Links that the template sets; the optional ones may stay empty.
    Ref<Body> m_RigidBody;
    Ref<Collider> m_Collider;
    Ref<Collider> m_InternalPhysicsCollider;
    Ref<Node> m_Shadow;
    Ref<EnemyHPShield> m_HPShield;
    Ref<FlashingEffect> m_ImmortalShieldEffect;
    Ref<Node> m_TextDamSpawner;
    Ref<Node> m_HitBox;  // active while the enemy lives; blood and kill effects sit on it
    Ref<ZombieDamBox> m_ZombieDamBox;
    Ref<Node> m_AnimationHolder;  // the visuals, mirrored to face left or right
    Ref<PaintedRenderer> m_SpriteRenderer;
    Ref<CharacterAnimationController> m_CharacterAnimation;
    Ref<FlashingEffect> m_FlashingEffect;
    std::string m_AnimAppearName = "appear";

protected:
    // The stats it fights with, read as it is made: the catalogue's record of its kind.
    virtual void LoadConfig();
    // The per-frame hooks of a kind; empty in the base.
    virtual void UpdateAI() {}
    virtual void UpdateAIMoving() {}
    void AIUpdateMove();
    void AIUpdateTargetAttack(bool force) { UpdateFindTargetAttack(force); }
    virtual void UpdateKeepMoving() {}
    virtual void UpdateFindTargetAttack(bool force);
    virtual void AIUpdateAttack();
    virtual void DoAttack();
    // Faces the target and starts the attack's cooldown; false unless this enters the attack, which needs a target
    // and an enemy that is free to move and not attacking already.
    bool BeginAttack();
    // False while knocked back, and ends the knockback once the enemy has been pushed far enough.
    virtual bool CheckCanMove();
    // Runs while the hero lives and the enemy is awake, alive and not paused.
    bool CanThink() const;
    // A hit's damage against this enemy: its rank's bonus, then the bonus for the health it has left.
    float IntakeDamage(const DamModel& damData) const;
    // A fatal hit's death, with the caller's callbacks on it; they run inside the hit.
    void DieOfHit(const DamModel& damData, Callback onDeath, Callback onDisappear);
    // The end of every hit taken: it is heard of, and it wakes the enemy.
    void ReportHit();
    // What shows that a hit reached the enemy's health, not a shield: a flash, unless the kind has a reaction of its
    // own.
    virtual void ShowHitOnHP();
    // Starts the death's look; false when there is none, so that the enemy hides and disappears after a wait.
    virtual bool PlayDeathAnimation();
    void SetColliders(bool enabled);
    void ShowVisuals(bool show);
    void StopDeathRoutines();
    // For an enemy that may walk outside a walled map.
    void IgnoreMapWalls();

    RoutineHandle m_SlowRoutine, m_KnockbackRoutine, m_ExpireRoutine, m_AppearRoutine, m_ImmortalRoutine,
        m_DelayImmortalRoutine;

private:
    Routine IAppear(float delay);
    Routine IKnockback();
    Routine ITimedBoost(float* value, std::function<float()> base, float factor, float seconds);
    Routine IExpire(float time);
    Routine IImmortalShield(float delay);
    void Die(bool animDie, const char* notification);
};
