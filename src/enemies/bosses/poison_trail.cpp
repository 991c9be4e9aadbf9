/*
 * Lays poison patches under a boss from a looping routine that runs on the boss, and lets a bullet
 * leave one where it ends. On starts the loop and the look, and Off stops both. The loop and the
 * bullet's callback both go through SpawnPoisonPatch. Template, interval, lifetime and size are
 * read again on each round, so changes made while it runs take effect.
 */
#include "enemies/bosses/poison_trail.h"

#include "enemies/bosses/boss_controller.h"
#include "enemies/projectiles/e_bullet_controller.h"
#include "enemies/traps/e_poisonous_smoke.h"
#include "engine/async/waits.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "rules/field/run_field.h"
#include "rules/pools/game_prefab_manager.h"

PoisonTrail::PoisonTrail(BossController& boss, Prefab<E_PoisonousSmoke> patch, float interval, float lifetime,
                         float size)
    : m_Patch(std::move(patch)), m_Interval(interval), m_Lifetime(lifetime), m_Size(size), m_Boss(boss) {}

void PoisonTrail::On() {
    // Restarting through the one handle keeps a second On from doubling the pace. Without a
    // template the effect and the bands still show.
    if (m_Patch) m_Boss.RestartRoutine(m_Routine, ILay());
    if (m_Effect) m_Effect->Play();
    for (const Ref<TrailRenderer>& band : m_Bands)
        if (band) band->SetEmitting(true);
}

void PoisonTrail::Off() {
    m_Boss.StopRoutine(m_Routine);
    if (m_Effect) m_Effect->Stop();
    for (const Ref<TrailRenderer>& band : m_Bands)
        if (band) band->SetEmitting(false);
}

void PoisonTrail::SetLook(Ref<ParticleSystem> effect, std::vector<Ref<TrailRenderer>> bands) {
    m_Effect = std::move(effect);
    m_Bands = std::move(bands);
}

bool PoisonTrail::IsOn() const {
    return static_cast<bool>(m_Routine);
}

void PoisonTrail::Pool(int count) const {
    if (m_Patch) GamePrefabManager::CreateRecyleBin(m_Patch, count);
}

void PoisonTrail::Drop() {
    // The boss's shot damage is read at each drop, so a later change reaches new patches and not
    // those already laid.
    SpawnPoisonPatch(m_Patch, m_Boss.Position(), m_Boss.m_DMGShoot, m_Lifetime, m_Size);
}

Routine PoisonTrail::ILay() {
    while (true) {
        Drop();
        // An interval of 0 or less falls back to 0.1, ten patches a second, so the loop still
        // waits between drops.
        co_await Seconds(m_Interval > 0 ? m_Interval : 0.1f);
    }
}

void SpawnPoisonPatch(const Prefab<E_PoisonousSmoke>& patch, Vec2 position, float damage, float lifetime, float size) {
    if (!patch) return;
    const Ref<E_PoisonousSmoke> smoke = patch.Spawn(position, 0, &RunField::EnemyEffects());
    if (!smoke) return;
    // Set before StartPoison, so the patch does not start with whatever damage the instance held.
    smoke->m_Dam = damage;
    smoke->StartPoison(lifetime, size);
}

void LeavePatchWhereItEnds(E_BulletController& bullet, Prefab<E_PoisonousSmoke> patch, float damage, float lifetime,
                           float size) {
    if (!patch) return;
    // The damage is fixed now, but the place is read when the bullet ends. The callback holds its
    // own copy of the template, since it outlives this call.
    bullet.OnEndBullet = [patch = std::move(patch), damage, lifetime, size](E_BulletController& ended) {
        SpawnPoisonPatch(patch, ended.Position(), damage, lifetime, size);
    };
}
