#pragma once

#include "combat/damage/dam_model.h"
#include "combat/skills/active_projectile.h"
#include "engine/core/callback.h"

class EnemyController;
class ParticleSystem;

// The shot that the hero's ranged weapons and casters share. It flies straight, or homes on a target at a limited
// turn, for its range at its speed; one flight is one hit identity, so it hurts each enemy once. It strikes the first
// enemy it touches and ends, or, piercing, strikes every enemy on its way until m_Pierce have been struck. A bursting
// shot (m_BurstRadius above 0) bursts instead, at its first enemy or the end of its range, and hurts every enemy around
// it, each with an identity of its own.
class SkillProjectile : public ActiveProjectile {
public:
    void OnCreate() override;
    void UpdateRenderOrder() override {}
    void ResetData() override;
    void End() override;

    // Launches at this speed along the direction; with a target, it turns towards it at m_TurnSpeed.
    void StartMove(Vec2 direction, float speed);
    void StartMove(Vec2 direction, float speed, Node& target);
    // Ends the flight where it is, bursting if it bursts.
    void DoBoom();

    void FixedUpdate() override;
    void LateUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    // Set on the template, or by the skill before each launch.
    float m_Range = 8;                // units; the flight lasts m_Range / speed
    int m_Pierce = 1;                 // enemies one flight may strike; 0 strikes nobody
    float m_BurstRadius = 0;          // units, before the node's scale; 0 does not burst
    int m_BurstMost = 20;             // colliders a burst can see
    float m_BurstLinger = 0.5f;       // seconds that the burst's look plays before the shot returns
    float m_TurnSpeed = 0;            // degrees a second of a homing flight
    bool m_IsSkill = true;            // hits use the hero's skill attack
    bool m_BurstBySkill = false;      // a burst's hits are marked as a skill's, whichever attack they use
    bool m_BurstOneIdentity = false;  // a burst's hits share one identity, so it reaches an enemy once
    bool m_AlignToFlight = true;      // the node turns with its heading
    bool m_BurstIsImpact = false;     // the burst's look is an impact effect, which the player's setting can hide
    Ref<Collider> m_Collider;
    Ref<Node> m_Look;
    Ref<ParticleSystem> m_BurstEffect;

    // The flight's state.
    float m_Speed = 0;
    int m_Struck = 0;
    bool isBoomed = false;
    Ref<Node> m_Target;

    Event<SkillProjectile&, EnemyController&> m_OnHitEnemy;
    Event<SkillProjectile&> m_OnBoom;

protected:
    // How far a burst reaches: m_BurstRadius grown with the node's scale by default.
    virtual float BurstRadius() const;
    // The hit of one strike before its identity and push: the shared hero hit by default.
    virtual DamModel RollHit() const;
    // Hands the hit to the enemy; true when it was taken.
    virtual bool Deliver(EnemyController& enemy, const DamModel& hit);
    // One hit with this identity, of the burst or of a touch; true when the enemy took it.
    bool Strike(EnemyController& enemy, int identity, bool burst = false);

private:
    void Launch(Vec2 direction, float speed);
};
