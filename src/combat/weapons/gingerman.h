#pragma once

#include "combat/skills/active_projectile.h"

class DecoyHealth;
class EnemyController;
class PetDmgBox;
class Rig;
class TrackEntry;
struct DamModel;

enum class PetState { Idle, Pursue, Attack, Die, Appearing };

// Sugar rush's gingerman: it rolls out towards a spot, stopping early on an enemy or a wall, then for m_Duration runs
// after the nearest enemy within 10 and strikes it every 2 s through its bite box; then it crumbles. The enemies'
// attacks do not seek it, but a hit that reaches it costs its hit points. The run's stop ends it where it stands.
class Gingerman : public ActiveProjectile {
public:
    static constexpr float kSearch = 10;

    void OnCreate() override;
    void OnDestroy() override;
    void UpdateRenderOrder() override {}
    void ResetData() override {}
    void End() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;

    void Appear(float rollTime, Vec2 direction, float rollSpeed);
    void SetAttackProperty(HeroController& hero, float dmgRatio, float knockback);
    void SetDmgMultiplier(float multiplier);
    void SetHP(float hp);
    void ResetCallback() { m_OnGingermanDone = {}; }
    void Deploy();
    void Die();
    virtual bool DoHittedByEnemies(const DamModel& hit, EnemyController* enemy);
    virtual void DoImmortal(float seconds);
    virtual EnemyController* DoFindTargetAttack();

    float m_TimeUpdateMoveDirect = 0.2f;
    float m_CurrentTimeUpdateMoveDirect = 0;
    float m_TimeUpdateFindNewTarget = 3;
    float m_CurrentTimeUpdateFindNewTarget = 0;
    float m_Duration = 0;
    bool IS_APPEARING = false;
    float m_MoveSpeed = 2.5f;
    float m_RollSpeed = 9;
    float m_SqrRange = 0.25f;
    float m_AtkRange = 0.5f;
    Ref<Node> m_SkeletonHolder;
    Ref<PetDmgBox> m_DmgBox;
    Ref<Rig> m_GingerAnimation;
    Ref<DecoyHealth> m_Health;
    Ref<EnemyController> m_TargetMove;
    Vec2 m_EnemyDirection{0, 0};
    bool isAttacking = false;
    float currentCooldown = 0;
    float atkCooldown = 2;
    Action<Gingerman&> m_OnGingermanDone;
    PetState m_CurrentState = PetState::Idle;

private:
    void ToIdle(bool force);
    void Attack();
    void Face(float x);
    void EndRoll();
    void DoneAnim(const TrackEntry& entry);
    Routine Roll(float seconds);
    EnemyController* Nearest(float radius) const;

    RoutineHandle m_Rolling;
};
