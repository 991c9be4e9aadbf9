/*
 * Plays a laid egg's animation and bursts the egg when the rig raises the event named by
 * m_EventName. The base class owns that path: it hides the egg, spawns the impact and calls Burst.
 * The red egg blasts the heroes in its circle and the blue one fires a ring of bullets; both then
 * return to the pool.
 */
#include "enemies/boss_attacks/bug_eggs.h"

#include <cmath>

#include "combat/effects/gun_effect.h"
#include "enemies/boss_attacks/hero_blast.h"
#include "enemies/projectiles/e_bullet_controller.h"
#include "enemies/units/enemy_controller.h"
#include "enemies/units/zombie_target_attack.h"
#include "engine/animation/rig.h"
#include "engine/physics/collider.h"
#include "engine/scene/pool.h"
#include "rules/field/run_field.h"

namespace {

constexpr int kEggOrder = 157;

}  // namespace

void BugEgg::OnCreate() {
    if (!m_EggAnimation) return;
    // Hooked here and not in EggLaid, so that laying a pooled egg again adds no second burst.
    m_EggAnimation->m_OnEvent.Add(this, [this](const TrackEntry&, std::string_view event) {
        if (event != m_EventName) return;
        m_EggAnimation->GetNode().SetActive(false);
        SpawnImpactFX();
        Burst();
    });
}

void BugEgg::EggLaid() {
    if (!m_EggAnimation) return;
    m_EggAnimation->GetNode().SetActive(true);
    m_EggAnimation->SetSortingOrder(kEggOrder);
    m_EggAnimation->Restart(0, m_AnimName);
}

void BugEgg::SpawnImpactFX() {
    GunEffect::SpawnImpact(m_ImpactEffect, Position());
}

void BugEggRed::Burst() {
    if (m_Boss && m_ExplosionCollider) BlastHeroes(*m_Boss, *m_ExplosionCollider, kMostHits);
    Pool::Despawn(GetNode());
}

void BugEggBlue::Burst() {
    const int count = m_BossGunModel ? m_BossGunModel->m_BulletsPerShot : 0;
    // An egg whose gun fires nothing still goes back to its pool, to be laid again.
    if (count <= 0) {
        Pool::Despawn(GetNode());
        return;
    }
    // Without a target, or with one exactly on the egg, the ring starts to the right, since a zero
    // vector has no direction.
    Vec2 aim{1, 0};
    if (m_Boss && m_Boss->m_TargetAttack) {
        const Vec2 toTarget = m_Boss->m_TargetAttack->GetNode().Position() - Position();
        if (Length(toTarget) > 0) aim = Normalized(toTarget);
    }
    const float base = std::atan2(aim.y, aim.x) * kRadToDeg;
    // The first bullet flies at the target and the rest split the circle evenly: four from a base
    // of 90 degrees leave at 90, 180, 270 and 360.
    for (int i = 0; i < count; ++i) SpawnBullet(Position(), FromAngle(base + i * 360.0f / count));
    Pool::Despawn(GetNode());
}

void BugEggBlue::SpawnBullet(Vec2 posStart, Vec2 direction) {
    if (!m_EggBullet || !m_Boss || !m_BossGunModel) return;
    const Ref<E_BulletController> bullet = m_EggBullet.Spawn(posStart, 0, &RunField::EnemyBullets());
    if (!bullet) return;
    bullet->SetData(*m_Boss->m_ZombieData, *m_BossGunModel, *m_Boss);
    bullet->RemoveCallback();
    // The bullet gets its data before it moves.
    bullet->StartMove(direction);
}
