/*
 * Both StartEffect overloads start the particles, turn and size the node in Begin, and start a
 * removal timer. An effect that doesn't loop can end sooner, when the animation named in
 * m_CurAnimName completes. Both ways lead to ForceDestroy, which clears the effect and returns the
 * node to the pool. SpawnImpact is the shortcut that spawns a prefab and starts it.
 */
#include "combat/effects/gun_effect.h"

#include "engine/animation/rig.h"
#include "engine/animation/track_entry.h"
#include "engine/async/waits.h"
#include "engine/core/random.h"
#include "engine/render/particle_system.h"
#include "engine/scene/pool.h"
#include "engine/scene/prefab.h"
#include "foundation/text/game_setting.h"
#include "foundation/util/geometry.h"

namespace {

constexpr int kGunFxOrder = 152;
constexpr int kCustomOrder = 154;

}  // namespace

void GunEffect::OnCreate() {
    if (!m_CacheTransform) m_CacheTransform = GetNode();
    if (m_SkeletonAnim) {
        // Read before ClearTracks empties the track. The name serves custom effects as their
        // animation and the completion checks as the one to wait for.
        if (const TrackEntry* start = m_SkeletonAnim->Current(0); start && m_CurAnimName.empty())
            m_CurAnimName = start->Name();
        m_SkeletonAnim->ClearTracks();
    }
    if (m_Particle) m_Particle->Stop();
    UpdateRenderOrder();
}

void GunEffect::OnEnable() {
    if (m_SkeletonAnim) m_SkeletonAnim->SetEnabled(true);
}

void GunEffect::OnDisable() {
    if (m_SkeletonAnim) m_SkeletonAnim->SetEnabled(false);
}

void GunEffect::UpdateRenderOrder() {
    if (m_SkeletonAnim) m_SkeletonAnim->SetSortingOrder(m_IsCustomFX ? kCustomOrder : kGunFxOrder);
}

void GunEffect::StartEffect(Vec2 direction, BulletColor color, bool looping) {
    if (m_Particle) m_Particle->Play();
    if (m_SkeletonAnim) {
        m_SkeletonAnim->ClearTracks();
        // A custom effect plays its own animation; the others play the one named after the
        // bullet's colour.
        const std::string name = m_IsCustomFX ? m_CurAnimName : std::string(EnumName(color));
        TrackEntry& entry = m_SkeletonAnim->Set(0, name, looping);
        if (!looping) {
            entry.OnComplete(Bind(this, [this, done = name] {
                // With m_CurAnimName "blue", a finished "blue" removes the effect at once, while
                // another colour's animation leaves it to the timer.
                if (done == m_CurAnimName) ForceDestroy();
            }));
        }
        Begin(direction, looping);
    }
    // Started for looping effects too, so even those last no longer than m_TimeDisappear.
    StartRoutine(ITimedRemoval());
}

void GunEffect::StartEffect(Vec2 direction, bool looping) {
    if (m_Particle) m_Particle->Play();
    if (m_SkeletonAnim) {
        m_SkeletonAnim->ClearTracks();
        // The watch is on the rig, which outlives this start: a looping life must not inherit an earlier one's.
        m_SkeletonAnim->m_OnComplete.Remove(this);
        if (!looping) {
            m_SkeletonAnim->m_OnComplete.Add(this, [this](const TrackEntry& done) {
                if (done.Name() == m_CurAnimName) ForceDestroy();
            });
        }
        Begin(direction, looping);
    }
    StartRoutine(ITimedRemoval());
}

void GunEffect::Begin(Vec2 direction, bool) {
    // A zero direction keeps the rotation the node already has.
    if (direction != Vec2{0, 0}) GetNode().SetRotation(MyUtils::LookToTarget2D(direction, 1));
    GetNode().SetLocalScale(Random::Cosmetic().Range(0.9f, 1.1f));
}

Routine GunEffect::ITimedRemoval() {
    co_await Seconds(m_TimeDisappear);
    ForceDestroy();
}

void GunEffect::ForceDestroy() {
    // The completion and the timer can both arrive here; once the node is inactive, the later call
    // does nothing, so it isn't despawned twice.
    if (!GetNode().IsActive()) return;
    // Drops a removal timer still waiting, which could otherwise cut short the node's next use
    // from the pool.
    StopAllRoutines();
    if (m_Particle) m_Particle->Stop();
    if (m_SkeletonAnim) m_SkeletonAnim->ClearTracks();
    Pool::Despawn(GetNode());
}

void GunEffect::SpawnImpact(const Prefab<>& prefab, Vec2 position) {
    if (!GameSetting::getInstance().SHOW_IMPACT_EFFECT || !prefab) return;
    const Ref<Node> node = prefab.Spawn(position);
    if (!node) return;
    // The zero direction leaves the spawned rotation alone. A node without a GunEffect is spawned
    // but not started.
    if (const Ref<GunEffect> effect = node->Get<GunEffect>()) effect->StartEffect({0, 0}, BulletColor::blue, false);
}
