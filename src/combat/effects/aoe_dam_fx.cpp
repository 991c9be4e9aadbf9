/*
 * DoBoom places the blast, starts its looks and sets two timers: CheckDamAOE deals the damage
 * after kDamageDelay, and EndMove hides the looks after m_TimeLife. EndMove then leaves one second
 * before DoDisappear hands the node to the pool. IS_ACTIVE is true from DoBoom to EndMove, and a
 * DoBoom in that time is ignored.
 */
#include "combat/effects/aoe_dam_fx.h"

#include "combat/damage/dam_model.h"
#include "combat/skills/active_projectile.h"
#include "enemies/hazards/shootable_object_controller.h"
#include "enemies/units/enemy_controller.h"
#include "engine/animation/rig.h"
#include "engine/animation/track_entry.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "engine/scene/pool.h"
#include "engine/tween/tweens.h"
#include "foundation/world/layers.h"
#include "foundation/world/tags.h"
#include "rules/field/run_field.h"

namespace {

constexpr int kOrder = 151;

}  // namespace

// The animation's name is read before the tracks are cleared, because afterwards there is no entry
// to read it from. With the tracks empty, the rig plays nothing until DoBoom.
void AOEDamFX::OnCreate() {
    if (m_SkeletonAnim) {
        if (const TrackEntry* start = m_SkeletonAnim->Current(0); start && m_CurAnimName.empty())
            m_CurAnimName = start->Name();
        m_SkeletonAnim->ClearTracks();
    }
    UpdateRenderOrder();
}

void AOEDamFX::UpdateRenderOrder() {
    if (m_SkeletonAnim) m_SkeletonAnim->SetSortingOrder(kOrder);
}

// Switches on again the nodes that EndMove switched off. Cancelling the timers matters for a blast
// started in the second after EndMove: a DoDisappear still waiting would despawn it midway.
void AOEDamFX::ResetData() {
    IS_ACTIVE = false;
    Tweens::Kill(GetNode());
    if (m_SkeletonAnim) m_SkeletonAnim->GetNode().SetActive(true);
    if (m_ParticleFX) {
        m_ParticleFX->GetNode().SetActive(true);
        m_ParticleFX->Stop();
    }
    // One id for the whole blast: each enemy hit in CheckDamAOE carries it.
    m_DamInstanceID = RunField::NewHitID();
    CancelInvokes();
}

void AOEDamFX::DoBoom(float damage, Vec2 position, DamEffect effect) {
    if (IS_ACTIVE) return;
    ResetData();
    m_Dmg = damage;
    m_DamEffect = effect;
    IS_ACTIVE = true;
    SetPosition(position);
    if (m_SkeletonAnim && !m_CurAnimName.empty()) m_SkeletonAnim->Set(0, m_CurAnimName).SetMix(0);
    if (m_ParticleFX) m_ParticleFX->Play();
    // EndMove cancels all timers, so a blast ended within its first 0.15 s, by ForceDestroy or a
    // short m_TimeLife, deals no damage.
    Invoke("CheckDamAOE", kDamageDelay, [this] { CheckDamAOE(); });
    Invoke("EndMove", m_TimeLife, [this] { EndMove(); });
    if (REQUIRE_SHAKE_CAM) RunField::ShakeCamera(0.35f, 8, 9, false);
}

void AOEDamFX::CheckDamAOE() {
    if (REQUIRE_SHAKE_CAM) RunField::ShakeCameraSmall();
    const Vec2 centre = Position();
    for (const Ref<Collider>& collider :
         Physics::OverlapCircle(centre, m_AOERange, {Layers::Enemy, Layers::FlyEnemy}, kMostColliders)) {
        if (!collider || !collider->IsTrigger()) continue;
        EnemyController* enemy = TouchedEnemy(*collider);
        if (!enemy || !enemy->GetNode().HasTag(GameTag::ENEMY)) continue;
        DamModel hit;
        hit.m_Dam = m_Dmg;
        hit.m_DamType = DamType::AOE;
        hit.m_InstanceID = m_DamInstanceID;
        // Points from the centre outwards and is not normalised: its length is the distance to the
        // collider's node.
        hit.m_ImpactDirect = collider->GetNode().Position() - centre;
        enemy->DoHitted(hit);
    }
    for (const Ref<Collider>& collider :
         Physics::OverlapCircle(centre, m_AOERange, Layers::ShootableObject, kMostColliders)) {
        if (!collider || !collider->HasTag(GameTag::SHOOTABLE_OBJ)) continue;
        if (const Ref<ShootableObjectController> object = collider->GetNode().GetInParents<ShootableObjectController>())
            object->DoHitted(m_Dmg);
    }
}

void AOEDamFX::ForceDestroy() {
    CancelInvoke("EndMove");
    EndMove();
}

void AOEDamFX::EndMove() {
    IS_ACTIVE = false;
    Tweens::Kill(GetNode());
    StopAllRoutines();
    CancelInvokes();
    if (m_SkeletonAnim) m_SkeletonAnim->GetNode().SetActive(false);
    if (m_ParticleFX) {
        m_ParticleFX->Stop();
        m_ParticleFX->GetNode().SetActive(false);
    }
    // Must come after CancelInvokes above, which would otherwise drop this timer too.
    Invoke("DoDisappear", 1, [this] { DoDisappear(); });
}

void AOEDamFX::DoDisappear() {
    CancelInvokes();
    Pool::Despawn(GetNode());
}
