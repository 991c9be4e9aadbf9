/*
 * Runs the melee figure's attack as a cycle. AIUpdateAttack counts the cooldown, DoAttack claims
 * the attack through m_Attacking, and the animation laid on the attack track ends it through
 * OnAttackFinish, which frees the next one. The striking kind also listens to the rig's events, so
 * its slash comes at a moment inside the animation rather than at its start.
 */
#include "enemies/units/e_melee_spine.h"

#include "enemies/units/e_melee.h"
#include "enemies/units/e_melee_dmg_box.h"
#include "enemies/units/enemy_classes.h"
#include "enemies/units/zombie_dam_box.h"
#include "engine/physics/body.h"
#include "rules/field/run_field.h"

void E_MeleeSpine::Appear() {
    ShowVisuals(true);
    if (m_RigidBody) {
        m_RigidBody->SetSimulated(true);
        m_RigidBody->SetConstraints(Constraints::None);
        m_RigidBody->SetConstraints(Constraints::FreezeRotation);
    }
    // With no rising animation to wait for, the appearance must be finished here, or the enemy
    // would stay appearing.
    if (!m_AppearAnim || !m_SkeletonAnim) {
        TriggerAnimAppearFinish();
        return;
    }
    // It stays appearing until the figure has risen.
    if (TrackEntry* entry = PlayFromSetupPose(m_AnimAppearName, false)) {
        entry->OnComplete(Bind(this, &EnemyController::TriggerAnimAppearFinish));
    } else {
        TriggerAnimAppearFinish();
    }
}

void E_MeleeSpine::UpdateAI() {
    AIUpdateTargetAttack(false);
    AIUpdateAttack();
}

void E_MeleeSpine::UpdateAIMoving() {
    if (RunField::IsPerkPopupShowing()) return;
    AIUpdateMove();
}

void E_MeleeSpine::AIUpdateAttack() {
    // A cooldown of zero or less means that it never attacks, and time spent unable to move does
    // not count towards the cooldown.
    if (IsDying() || !CheckCanMove() || !IS_ALIVE || IS_SLEEPING || !m_CanAttack || m_ZombieData->m_CoolDownATK <= 0)
        return;
    deltaTimeAttack += Time::Delta();
    // The count goes on during an attack: with a cooldown of 2 s and an animation of 3 s, the next
    // attack starts at the first update after the animation ends.
    if (deltaTimeAttack >= m_ZombieData->m_CoolDownATK && !m_Attacking) DoAttack();
}

void E_MeleeSpine::DoAttack() {
    if (!BeginAttack() || m_Attacking) return;
    m_Attacking = true;
    PlayAnimAttack();
}

// Laid over the run on its own track: the enemy keeps moving while it strikes.
void E_MeleeSpine::PlayAnimAttack() {
    // Without the animation there is no completion to end the attack, so it ends at once.
    if (!IsExistAnim(m_AttackAnimName)) return OnAttackFinish();
    m_SkeletonAnim->ClearTrack(kAttackTrack);
    m_SkeletonAnim->Set(kAttackTrack, m_AttackAnimName).SetSpeed(attackTimeScale);
}

void E_MeleeSpine::OnAttackFinish() {
    if (IsDying()) return;
    CancelInvoke("OnAttackFinish");
    // Both marks have to go: BeginAttack refuses while the state is still Attack, and
    // AIUpdateAttack holds back while m_Attacking is set.
    m_CurrentState = ZombieState::None;
    m_Attacking = false;
}

void E_MeleeExAttack::OnStart() {
    E_MeleeSpine::OnStart();
    if (m_MeleeDmgBox) m_MeleeDmgBox->ResetAnim();
}

void E_MeleeExAttack::InitAnim() {
    if (!m_SkeletonAnim) return;
    E_MeleeSpine::InitAnim();
    m_SkeletonAnim->m_OnEvent.Add(this, [this](const TrackEntry&, std::string_view event) {
        if (event == m_EventAttack) DoSlash();
    });
}

void E_MeleeExAttack::DoSlash() {
    // The slash takes the heading as it is at the event, which may have been re-aimed since the
    // attack began.
    SlashAlong(m_AttackContainer, m_MeleeDmgBox, enemyDirection, m_AnimName, false);
}

namespace {

void BuildMeleeExParts(E_MeleeExAttack& enemy, const DBEnemyLook& row) {
    enemy.m_MeleeDmgBox = BuildSlash(enemy, row, enemy.m_AttackContainer);
}

}  // namespace

GV_ENEMY_CLASS(E_MeleeSpine);
GV_ENEMY_CLASS(E_MeleeExAttack, BuildMeleeExParts);
