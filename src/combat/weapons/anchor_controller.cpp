/*
 * Reacts to trigger contacts by tag: an enemy is hit first, then it and the ground alike cause the
 * thud, and a timed call starts the swing, 0.01 seconds after an enemy and 0.1 after the ground.
 * Other tags do nothing.
 */
#include "combat/weapons/anchor_controller.h"

#include "combat/damage/dam_model.h"
#include "combat/hero/hero_controller.h"
#include "enemies/units/enemy_controller.h"
#include "engine/animation/rig.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "foundation/util/simple_log.h"
#include "rules/field/run_field.h"

void AnchorController::OnCreate() {
    if (_anchorObject) _skeleAnchor = _anchorObject->Get<Rig>();
}

void AnchorController::StartAction(HeroController& hero) {
    m_Hero = hero;
}

void AnchorController::OnTriggerEnter(Collider& other) {
    if (other.HasTag("Zombie")) {
        HitEnemy(other);
        Thud();
        Invoke("StartAnim", 0.01f, [this] { StartAnim(); });
    } else if (other.HasTag("Ground")) {
        Thud();
        Invoke("StartAnim", 0.1f, [this] { StartAnim(); });
    }
}

void AnchorController::HitEnemy(Collider& other) {
    EnemyController* enemy = other.GetNode().GetInParents<EnemyController>().Get();
    if (!enemy || enemy->IsDying()) return;
    SimpleLog::Log("anchor hit zombie");
    if (!m_Hero) return;
    // The hit keeps its default values apart from a new ID, so nothing of the hero's attack goes
    // into it.
    DamModel hit;
    hit.m_InstanceID = RunField::NewHitID();
    enemy->DoHitted(hit);
}

void AnchorController::Thud() {
    // Particles left from an earlier thud are cleared, so quick contacts restart the burst.
    if (m_DamFX) {
        m_DamFX->Stop();
        m_DamFX->Clear();
        m_DamFX->Play();
    }
    RunField::ShakeCamera(0.35f, 4, 9, true);
}

void AnchorController::StartAnim() {
    if (!_skeleAnchor) return;
    _skeleAnchor->ClearTracks();
    _skeleAnchor->Set(3, "action", true);
}
