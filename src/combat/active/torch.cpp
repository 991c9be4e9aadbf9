/*
 * Takes a torch through two timed phases, flight and burning, which share m_StartTime and
 * m_LifeTime: LateUpdate ends the first with Burst and the second with End. The body carries it in
 * flight while its trigger is off. Once it burns, switching the trigger makes OnTriggerEnter fire
 * for the enemies inside, and HurtEnemy deals each hit. The thrower has to set hero, range, ratio
 * and burning time before StartMove.
 */
#include "combat/active/torch.h"

#include <algorithm>

#include "combat/damage/damage_pulse.h"
#include "combat/hero/hero_controller.h"
#include "combat/skills/hero_hit.h"
#include "combat/skills/wait_to_call.h"
#include "data/catalogue/heroes/hero_model.h"
#include "enemies/units/enemy_controller.h"
#include "engine/animation/rig.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/pool.h"
#include "foundation/sound/sound_config.h"
#include "rules/field/run_field.h"

void TorchOBJ::OnCreate() {
    if (!m_CacheTransform) m_CacheTransform = GetNode();
    if (!m_Rigidbody) m_Rigidbody = GetNode().Get<Body>();
    if (!m_DmgCollider) m_DmgCollider = GetNode().Get<Collider>();
    if (m_TorchAnimation) {
        bulletAnim = m_TorchAnimation->FindAnimation(m_BulletAnimName);
        impactAnim = m_TorchAnimation->FindAnimation(m_ImpactAnimName);
    }
}

void TorchOBJ::ResetData() {
    m_IsBurning = false;
    m_Speed = 0;
    if (m_Rigidbody) m_Rigidbody->Stop();
    if (m_DmgCollider) m_DmgCollider->SetEnabled(false);
}

// Without a flight animation the torch shows nothing, but it still flies and burns.
void TorchOBJ::Play(const RigAnimation* animation, int order) {
    if (!m_TorchAnimation || !bulletAnim || !animation) return;
    m_TorchAnimation->Play(animation->name, true);
    m_TorchAnimation->SetSortingOrder(order);
}

void TorchOBJ::StartMove(Vec2 direction, float speed) {
    // End leaves the burning flag and the trigger as they were, so a torch reused from the pool
    // would start its flight burning without this.
    ResetData();
    IS_ACTIVE = true;
    Play(bulletAnim, kFlyingOrder);
    m_MoveDirection = direction;
    m_Speed = speed;
    if (m_Rigidbody) {
        m_Rigidbody->SetVelocity(direction * speed);
        m_Rigidbody->SetAngularVelocity(kSpinDegrees);
    }
    m_StartTime = Time::Now();
    // Needs a speed above zero: 3 units at speed 6 give 0.5 s of flight.
    m_LifeTime = m_Range / m_Speed;
}

void TorchOBJ::StartMove_BurstImmediately() {
    ResetData();
    IS_ACTIVE = true;
    Burst();
}

void TorchOBJ::Burst() {
    StopAllRoutines();
    CancelInvokes();
    SoundConfig::getInstance().PlaySoundTorchImpact();
    // Switching the trigger on gives the first hit, so the first repeat is due a full
    // m_DmgIntervals later.
    currentTime = 0;
    m_IsBurning = true;
    m_Speed = 0;
    GetNode().SetRotation(0);
    if (m_Rigidbody) m_Rigidbody->Stop();
    if (m_DmgCollider) m_DmgCollider->SetEnabled(true);
    Play(impactAnim, kBurningOrder);
    m_StartTime = Time::Now();
    // The bonus is a fraction and a negative one counts as none: 0.5 stretches 3 s of burning to
    // 4.5 s.
    const float longer = m_Hero ? std::max(0.0f, m_Hero->m_HeroDataCurrent->m_Stat_ExtendedDuration) : 0;
    m_LifeTime = m_BurningTime * (longer + 1);
}

void TorchOBJ::LateUpdate() {
    if (RunField::IsPaused() || !IS_ACTIVE) return;
    if (m_IsBurning) PulseDamageArea(m_DmgCollider, currentTime, m_DmgIntervals);
    if (Time::Now() < m_StartTime + m_LifeTime) return;
    if (m_IsBurning) {
        End();
    } else {
        Burst();
    }
}

void TorchOBJ::OnTriggerEnter(Collider& other) {
    if (!IS_ACTIVE || !m_IsBurning || !m_Hero || !other.HasTag("Enemy")) return;
    const Ref<EnemyController> enemy = other.Get<EnemyController>();
    if (enemy && enemy->CanHitted()) HurtEnemy(*enemy);
}

void TorchOBJ::HurtEnemy(EnemyController& enemy) {
    DamModel hit = RollHeroHit(*this, m_DmgRatio, true);
    // A target refuses an identity it has already taken, so each pulse needs a new one to hurt the
    // same enemy again.
    hit.m_InstanceID = RunField::NewHitID();
    hit.m_DamBySkill = false;  // the skill attack, with a plain hit's number
    if (!enemy.DoHitted(hit)) return;
    const HeroModel& gear = *m_Hero->m_HeroData;
    if (!enemy.IsBoss() && gear.m_Stat_Torch_Slow > 0) enemy.SlowDown(gear.m_Stat_Torch_Slow);
    if (m_DmgEffect.m_Type != DamEffect::None && gear.m_Stat_Torch_Burn > 0 && enemy.IsMob()) {
        DamEffectModel burn = m_DmgEffect;
        // The value is a share of the victim's original hit points: 0.02 of 500 gives 10. It goes
        // into a copy, so m_DmgEffect stays as it is for the next enemy.
        burn.m_Value = gear.m_Stat_Torch_Burn * enemy.m_HP_Original;
        enemy.ApplyDirectHarmfulEffet(burn);
    }
}

void TorchOBJ::WaitToCallFunc(float time, bool isRealTime, Action<> action) {
    StartRoutine(WaitToCall(time, isRealTime, std::move(action)));
}

void TorchOBJ::End() {
    // Pending routines and invokes are dropped before the node returns to the pool, or they could
    // act on its next use.
    StopAllRoutines();
    CancelInvokes();
    IS_ACTIVE = false;
    Pool::Despawn(GetNode());
}
