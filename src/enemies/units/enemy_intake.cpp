// How an enemy takes a hit, its shields and bonuses, the effects a hit leaves, and heals.
#include <algorithm>
#include <cmath>

#include "combat/damage/dam_fx.h"
#include "combat/damage/text_dmg_effect.h"
#include "combat/hero/hero_controller.h"
#include "enemies/units/enemy_controller.h"
#include "enemies/units/enemy_hit_effects.h"
#include "enemies/units/enemy_hp_shield.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/scene/pool.h"
#include "foundation/effects/flashing_effect.h"
#include "rules/field/run_field.h"
#include "rules/pools/game_prefab_manager.h"

namespace {

constexpr float kNumberInterval = 0.1f;  // at most one ordinary damage number this often, for the whole run

// The return to the pool is booked at the moment of spawning, so nobody has to keep hold of the
// copy. A missing template or a failed spawn just shows nothing.
void PlayEffect(const Prefab<>& prefab, Vec2 at, float life) {
    if (!prefab) return;
    if (const Ref<Node> effect = prefab.Spawn(at)) Pool::Despawn(*effect, life);
}

float RankBonus(const DamModel& hit, EnemyRank rank) {
    switch (rank) {
        case EnemyRank::Mob:
            return hit.m_BonusDmgMob;
        case EnemyRank::Elite:
            return hit.m_BonusDmgElite;
        case EnemyRank::Boss:
            return hit.m_BonusDmgBoss;
    }
    return 0;
}

}  // namespace

// Works out the damage without changing the enemy; DoHitted decides whether shield or hit points
// pay for it.
float EnemyController::IntakeDamage(const DamModel& damData) const {
    const ZombieModel& data = *m_ZombieData;
    float dmg = damData.m_Dam;
    // The bonus is a factor, not an addition: 1.5 turns a hit of 100 into 150. A bonus of 0 means
    // none and leaves the hit as it is.
    if (const float bonus = RankBonus(damData, data.m_EnemyRank); bonus > 0) dmg *= bonus;
    // Adds in proportion to the share of hit points left: with m_DmgOnHP at 0.4 and 50 of 200
    // points, the factor is 1 + 0.4 * 0.25 = 1.1. The clamp keeps hit points below zero from
    // weakening the hit.
    if (damData.m_DmgOnHP > 0 && data.m_HP > 0) dmg *= 1 + damData.m_DmgOnHP * std::max(0.0f, m_HP / data.m_HP);
    return dmg;
}

// True means the hit was taken, even if an immortal shield stopped it; false means it was ignored.
// The two callbacks are attached just when this hit kills.
bool EnemyController::DoHitted(DamModel damData, Callback onDeath, Callback onDisappear) {
    if ((IsDying() || !IS_ALIVE) && !IsBoss()) return false;
    // The history is asked first, so it is handed the hit's id even when CAN_GET_DAM then turns
    // the hit away.
    if (!m_DamHistory.ReceiveDam(damData.m_InstanceID) || !CAN_GET_DAM) return false;
    if (m_Hero && !m_Hero->IS_ALIVE) return false;

    // Leaves before ReportHit and the damage count, so a blocked hit raises no hit event and does
    // not end a sleep.
    if (m_HaveImmortalShield && m_ActiveImmortalShield) {
        if (m_ImmortalShieldEffect) m_ImmortalShieldEffect->Flash();
        return true;
    }

    const float dmg = IntakeDamage(damData);

    // An active shield pays for the whole hit, and m_HP stays as it was even when the shield
    // breaks under it.
    if (m_HPShield && m_HPShield->IS_ACTIVE) {
        m_HPShield->Damage(dmg);
    } else {
        m_HP -= dmg;
        ShowHitOnHP();
    }
    // Counts the full intake, including what a shield absorbed or what went beyond the points
    // left.
    RunField::State().CountDmgCaused(dmg, damData.m_Source);

    // Read before DieOfHit, because the insta-kill burst is placed here after the death has run.
    const Vec2 hitAt = m_HitBox ? m_HitBox->Position() : Position();
    if (damData.m_DamType == DamType::Melee)
        PlayEffect(GamePrefabManager::getInstance().GetBloodEffect(),
                   hitAt + Vec2{Random::Range(-0.2f, 0.2f), Random::Range(-0.3f, 0.3f)}, HitEffects::kBloodLife);
    UpdateGetDamEffect(dmg, damData.m_IsCrit);

    if (damData.m_Knockback > 0 && IsMob() && m_RigidBody && !m_RigidBody->IsStatic())
        DoKnockBack(damData.m_Knockback, damData.m_ImpactDirect);
    // A chance from 0 to 1, rolled for mobs alone. It does not look at m_HP, so it also kills
    // through an HP shield.
    const bool instaKill = damData.m_InstaKill > 0 && IsMob() && Random::Value() <= damData.m_InstaKill;
    if (damData.m_DamEffect.m_Type != DamEffect::None) ApplyHarmfulEffect(damData.m_DamEffect);

    if (instaKill || m_HP <= 0) {
        DieOfHit(damData, std::move(onDeath), std::move(onDisappear));
        if (instaKill)
            PlayEffect(GamePrefabManager::getInstance().GetInstaKillEffect(), hitAt, HitEffects::kInstaKillLife);
    }
    // Also reached after a killing blow, so listeners can see m_HP at or below 0.
    ReportHit();
    return true;
}

void EnemyController::DieOfHit(const DamModel& damData, Callback onDeath, Callback onDisappear) {
    // The callbacks have to be in place before DoDie, or this death would pass them by.
    if (onDeath) m_OnDie.Add(this, std::move(onDeath));
    if (onDisappear) m_OnDisappear.Add(this, std::move(onDisappear));
    DoDie(damData.m_Dam, damData.m_DamType, true);
}

void EnemyController::ReportHit() {
    m_OnHitted(*this);
    m_OnHPUpdated(*this);
    DoSleepEnd();
}

void EnemyController::ShowHitOnHP() {
    if (m_FlashingEffect) m_FlashingEffect->Flash();
}

// A critical hit ignores the interval but still restarts it: after one at 2.0 seconds, ordinary
// numbers wait until 2.1 has passed.
void EnemyController::UpdateGetDamEffect(float dam, bool isCrit) {
    if (!RunField::HasRun()) return;
    if (Time::Now() <= RunField::NextDamageNumberTime() && !isCrit) return;
    RunField::SetNextDamageNumberTime(Time::Now() + kNumberInterval);
    TextDMGEffect::Spawn(GetTextFXPosition(), -dam, isCrit, false);
}

void EnemyController::HealEnemy(float value, bool showText) {
    // Healing stops at the life's starting points: 90 of 100 healed by 30 gives 100.
    m_HP = std::min(m_HP + value, m_HP_Original);
    m_OnHPUpdated(*this);
    if (showText) TextDMGEffect::Spawn(GetTextFXPosition(), std::trunc(value), false, false);
}

float EnemyController::GetHPRatio() const {
    // A record with no hit points gives 0 instead of a division by zero.
    return m_ZombieData->m_HP == 0 ? 0 : m_HP / m_ZombieData->m_HP;
}

// Boosts are worked out from the original stats, so a second break does not compound them: 10 with
// a boost of 0.5 gives 15 each time.
void EnemyController::OnHPShieldBroken() {
    ZombieModel& data = *m_ZombieData;
    data.m_DamShot = m_DMGShoot = m_DMGShoot_Original * (1 + m_DmgShootShieldBoost);
    data.m_DamMelee = m_DMGMelee = m_DMGMelee_Original * (1 + m_DmgMeleeShieldBoost);
    // Into the record as well, so that the end of a slow restores the enraged speed.
    data.m_MoveSpeed = m_MoveSpeed = m_MoveSpeed_Original * (1 + m_SpeedShieldBoost);
}

void EnemyController::ApplyHarmfulEffect(const DamEffectModel& effect) {
    if (effect.m_Type == DamEffect::None) return;
    ApplyDmgEffect(effect);
    if (effect.m_Type == DamEffect::Ice && IsMob() && IS_ALIVE) StartFreezing(effect.m_EffectTime);
}

// Makes the same checks as DoHitted, apart from the hit history, for an effect that arrives
// without a hit.
void EnemyController::ApplyDirectHarmfulEffet(const DamEffectModel& effect) {
    if ((!IS_ALIVE || IsDying()) && !IsBoss()) return;
    if (!CAN_GET_DAM || (m_Hero && !m_Hero->IS_ALIVE)) return;
    ApplyHarmfulEffect(effect);
}

void EnemyController::ApplyHarmfulEffects(const std::vector<DamEffectModel>& effects) {
    const float attack = m_Hero ? m_Hero->m_ATKCache : 0;
    // Each effect is copied so that the hero's attack can replace its value without altering the
    // caller's list. With no hero the value is 0.
    for (DamEffectModel effect : effects) {
        effect.m_Value = attack;
        ApplyHarmfulEffect(effect);
    }
}

// One visual per kind of effect: a second effect of a kind restarts the one attached. Its ticks are its own work.
void EnemyController::ApplyDmgEffect(const DamEffectModel& effect) {
    for (const Ref<DamFX>& attached : m_ListAppliedDamFX) {
        if (attached && attached->m_DamEffect == effect.m_Type) return attached->StartDamFX(*this, effect);
    }
    const Prefab<DamFX> prefab = GamePrefabManager::getInstance().GetPrefabDamFX(effect.m_Type).As<DamFX>();
    if (!prefab) return;
    // Spawned under the enemy's own node, so the visual moves along with it.
    const Ref<DamFX> visual = prefab.Spawn(Position(), 0, &GetNode());
    if (!visual) return;
    if (m_HitBox) m_HitBox->SetActive(true);
    visual->GetNode().SetLocalScale(prefab->GetNode().LocalScale());
    m_ListAppliedDamFX.push_back(visual);
    visual->StartDamFX(*this, effect);
}

void EnemyController::RemoveListDamFX() {
    // The list is emptied before the loop, so an EndFX that reaches back to it cannot upset the
    // iteration.
    for (const Ref<DamFX>& attached : std::exchange(m_ListAppliedDamFX, {})) {
        if (!attached) continue;
        attached->EndFX();
        Pool::Despawn(attached->GetNode());
    }
}
