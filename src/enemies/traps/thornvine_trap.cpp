/*
 * Locks the hero's movement and runs two separate animations: the trap's own end, and vines
 * spawned where the hero stands. Both the lock and the vines get the same hold time. The vines go
 * from start to loop to end, and return to their pool when the end animation completes.
 */
#include "enemies/traps/thornvine_trap.h"

#include "combat/hero/hero_controller.h"
#include "combat/hero/player_hero_alignment.h"
#include "data/config/game_config_manager.h"
#include "engine/animation/rig.h"
#include "engine/animation/track_entry.h"
#include "engine/scene/pool.h"
#include "rules/pools/game_prefab_manager.h"

void ThornvineTrap::OnCreate() {
    AnimatedTrap::OnCreate();
    BindAnimation(m_ThornvineAnimation, m_AnimationIdle, m_AnimationAttackEnd);
}

void ThornvineTrap::OnTriggerEnter(Collider& other) {
    HeroController* hero = Victim(other);
    if (!hero) return;
    const float hold = GameConfigManager::getInstance().CF_TIME_EFFECT_TRAP_THORNVINES;
    PlayerHeroAlignment::getInstance().Inflict(AlignmentStatus::LockMovement, hold);
    m_CanTrap = false;
    // The vines are optional: without a prefab, node or component the hero is still locked and the
    // trap still ends.
    if (const Prefab<>& vines = GamePrefabManager::getInstance().m_ThornvineEffect)
        if (const Ref<Node> node = vines.Spawn(hero->Position()))
            if (const Ref<ThornvineTrapEffect> effect = node->Get<ThornvineTrapEffect>()) effect->ActiveTrap(hold);
    PlayEnd();
}

void ThornvineTrapEffect::OnCreate() {
    if (!m_ThornvineAnimation) return;
    m_ThornvineAnimation->m_OnComplete.Add(this, [this](const TrackEntry& entry) {
        // Completions of the start and of the loop's rounds arrive here too, so the name picks out
        // the end.
        if (IS_ACTIVE && entry.Name() == m_AnimationAttackEnd) EndTrap();
    });
}

void ThornvineTrapEffect::ActiveTrap(float timeActive) {
    IS_ACTIVE = true;
    if (m_ThornvineAnimation) {
        Rig& rig = *m_ThornvineAnimation;
        rig.ClearTracks();
        rig.Restart(0, m_AnimationAttackStart);
        if (rig.HasAnimation(m_AnimationAttackLoop)) rig.Queue(0, m_AnimationAttackLoop, true);
    }
    // The hold counts from here, the start animation included: with 3 seconds, the end animation
    // begins at 3 and the vines leave once it has played.
    Invoke("DoDie", timeActive, [this] { DoDie(); });
}

void ThornvineTrapEffect::DoDie() {
    if (m_ThornvineAnimation && m_ThornvineAnimation->HasAnimation(m_AnimationAttackEnd)) {
        m_ThornvineAnimation->Set(0, m_AnimationAttackEnd);
    } else {
        // Without an end animation no completion would ever come to call this.
        EndTrap();
    }
}

void ThornvineTrapEffect::EndTrap() {
    // Lets only the first call after an arming despawn the node.
    if (!IS_ACTIVE) return;
    IS_ACTIVE = false;
    // A pooled effect must not carry this hold's end into its next one.
    CancelInvoke("DoDie");
    Pool::Despawn(GetNode());
}
