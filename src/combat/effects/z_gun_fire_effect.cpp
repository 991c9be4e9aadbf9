/*
 * Plays a pooled muzzle flash and takes it back: a single shot starts the timed routine, a looping
 * one stays until ForceDestroy is called.
 */
#include "combat/effects/z_gun_fire_effect.h"

#include "engine/animation/rig.h"
#include "engine/async/waits.h"
#include "engine/core/random.h"
#include "engine/scene/pool.h"
#include "foundation/util/geometry.h"

void Z_GunFireEffect::OnCreate() {
    if (m_SkeletonAnim) m_SkeletonAnim->ClearTracks();
    UpdateRenderOrder();
}

void Z_GunFireEffect::UpdateRenderOrder() {
    if (m_SkeletonAnim) m_SkeletonAnim->SetSortingOrder(157);
}

void Z_GunFireEffect::StartEffect(Vec2 direction, bool looping) {
    if (m_SkeletonAnim) {
        m_SkeletonAnim->ClearTracks();
        m_SkeletonAnim->Set(0, "idle", looping);
    }
    // A zero direction has no angle, so the node keeps its rotation.
    if (direction != Vec2{0, 0}) GetNode().SetRotation(MyUtils::LookToTarget2D(direction, 1));
    GetNode().SetLocalScale(Random::Cosmetic().Range(0.9f, 1.1f));
    if (!looping) StartRoutine(IEnd());
}

Routine Z_GunFireEffect::IEnd() {
    co_await Seconds(kLife);
    ForceDestroy();
}

void Z_GunFireEffect::ForceDestroy() {
    // Ends a timer still waiting, which could otherwise despawn the node after the pool has handed
    // it out again.
    StopAllRoutines();
    if (m_SkeletonAnim) m_SkeletonAnim->ClearTracks();
    Pool::Despawn(GetNode());
}
