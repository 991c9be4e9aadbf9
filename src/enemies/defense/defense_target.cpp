/*
 * Keeps the state and look of a guarded object through its life: Deploy makes it hittable, hits
 * arrive from the hit box, Die shows the fall and End removes it. It holds no hit points itself;
 * an accepted hit goes out through OnDefenseTargetHit, and UpdateHP sets the bar to a given ratio.
 */
#include "enemies/defense/defense_target.h"

#include "combat/damage/text_dmg_effect.h"
#include "combat/hero/hero_controller.h"
#include "combat/hero/hero_hitbox_controller.h"
#include "combat/hud/blood_bar.h"
#include "enemies/units/zombie_target_attack.h"
#include "engine/animation/rig.h"
#include "engine/async/waits.h"
#include "rules/field/run_field.h"

namespace {

// Apart from the idle on track 0, so a flinch plays over the idle without replacing it.
constexpr int kHitTrack = 5;

}  // namespace

void DefenseTarget::OnCreate() {
    if (!m_CacheTransform) m_CacheTransform = GetNode();
    // True only if there is a rig, which lets DoHittedByEnemies use the rig without checking it
    // again.
    hittedAnimation = !m_HittedAnimationName.empty() && m_DefenseTargetAnimation &&
                      m_DefenseTargetAnimation->HasAnimation(m_HittedAnimationName);
    if (m_HitboxController) {
        m_HitboxController->m_OnHitByEnemies.Add(
            this, [this](const DamModel& damage, EnemyController* enemy) { DoHittedByEnemies(damage, enemy); });
    }
}

void DefenseTarget::OnDestroy() {
    // The listener captures this, so it must not outlive the target.
    if (m_HitboxController) m_HitboxController->m_OnHitByEnemies.Remove(this);
}

void DefenseTarget::ResetData() {
    if (m_Shadow) m_Shadow->SetActive(true);
    if (m_HPBar) {
        m_HPBar->Show();
        m_HPBar->SetValue(1, false);
    }
}

void DefenseTarget::Deploy() {
    ResetData();
    IS_ALIVE = true;
    m_HittedDuration = 0;
    if (m_DefenseTargetAnimation) {
        m_DefenseTargetAnimation->SetToSetupPose();
        m_DefenseTargetAnimation->Set(0, m_IdleAnimationName, true);
    }
}

bool DefenseTarget::DoHittedByEnemies(const DamModel& damData, EnemyController*) {
    const Ref<HeroController>& hero = RunField::Hero();
    if (IS_IMMORTAL || !IS_ALIVE || !hero || !hero->IS_ALIVE || RunField::IsDefenseFallen()) return false;
    // Opens the 0.2 second pause: after a hit at 0.00 one at 0.10 is refused and one at 0.25
    // counts.
    DoImmortal(kImmortalAfterHit);
    if (OnDefenseTargetHit) OnDefenseTargetHit(damData.m_Dam);
    if (hittedAnimation && Time::Now() >= m_NextHittedTime) {
        m_DefenseTargetAnimation->ClearTrack(kHitTrack);
        m_DefenseTargetAnimation->Set(kHitTrack, m_HittedAnimationName);
        m_NextHittedTime = Time::Now() + m_HittedDuration;
    }
    const Vec2 numberAt = m_TextDamSpawner ? m_TextDamSpawner->Position() : Position();
    // Negated so that the number reads as a loss: 25 damage is shown as -25.
    TextDMGEffect::Spawn(numberAt, -damData.m_Dam, damData.m_IsCrit, damData.m_DamBySkill);
    return true;
}

void DefenseTarget::DoImmortal(float time) {
    // Has to precede the restart, because it clears the flags and stops the routine that the next
    // line begins.
    DoEndImmortal();
    RestartRoutine(m_Immortal, IImmortal(time));
}

Routine DefenseTarget::IImmortal(float time) {
    IS_IMMORTAL = true;
    if (m_ZombieTargetAttack) m_ZombieTargetAttack->CAN_ATTACK = false;
    co_await Seconds(time);
    // Keep this last: it stops the routine it is called from.
    DoEndImmortal();
}

void DefenseTarget::DoEndImmortal() {
    IS_IMMORTAL = false;
    if (m_ZombieTargetAttack) m_ZombieTargetAttack->CAN_ATTACK = true;
    StopRoutine(m_Immortal);
}

void DefenseTarget::UpdateHP(float ratio, bool updateSub) {
    if (m_HPBar) m_HPBar->SetValue(ratio, updateSub);
}

// The amount is not read, since the bar shows a share from 0 to 1; it is simply filled.
void DefenseTarget::SetHP(float) {
    if (m_HPBar) m_HPBar->SetValue(1, true);
}

void DefenseTarget::Die() {
    // A repeated call does nothing, so the death animation is not started twice.
    if (!IS_ALIVE) return;
    IS_ALIVE = false;
    if (m_DefenseTargetAnimation) {
        m_DefenseTargetAnimation->Play(m_DeadAnimationName);
    }
    if (m_Shadow) m_Shadow->SetActive(false);
    if (m_HPBar) m_HPBar->Hide();
}

void DefenseTarget::End() {
    CancelInvokes();
    StopAllRoutines();
    if (m_DefenseTargetAnimation) m_DefenseTargetAnimation->ClearTrack(0);
    SetActive(false);
}
