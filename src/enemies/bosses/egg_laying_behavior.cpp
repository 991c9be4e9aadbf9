/*
 * Lays one clutch of red or blue eggs as the skill starts, then leaves the time limit to end it.
 * StartSkill stops the boss and picks the colour, EggPlaces picks the number and the spots, and
 * each egg is given its boss and effects before EggLaid sets it going.
 */
#include "enemies/bosses/egg_laying_behavior.h"

#include "enemies/boss_attacks/bug_eggs.h"
#include "enemies/bosses/boss_controller.h"
#include "enemies/projectiles/e_bullet_controller.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "rules/field/run_field.h"

namespace {

constexpr float kScatter = 1.5f;

}  // namespace

EggLayingBehavior::EggLayingBehavior(BossController& boss, Prefab<BugEggRed> redEgg, Prefab<BugEggBlue> blueEgg,
                                     Prefab<> eggExplosion)
    : BossBehavior(boss),
      m_RedEgg(std::move(redEgg)),
      m_BlueEgg(std::move(blueEgg)),
      m_EggExplosion(std::move(eggExplosion)) {}

void EggLayingBehavior::StartSkill(bool isLimitedTime, float timeLimit) {
    BossBehavior::StartSkill(isLimitedTime, timeLimit);
    m_Boss.DoIdle(false);
    // The upper bound is left out, so the result is 0 or 1 and the colours are equally likely.
    if (Random::Range(0, 2) == 1) {
        LayBlueEgg();
    } else {
        LayRedEgg();
    }
}

void EggLayingBehavior::EndSkill() {
    // The velocity is cleared before the base call, so a next behavior started from there keeps
    // its own.
    if (m_Boss.m_RigidBody && !m_Boss.m_RigidBody->IsStatic()) m_Boss.m_RigidBody->SetVelocity({0, 0});
    BossBehavior::EndSkill();
}

std::vector<Vec2> EggLayingBehavior::EggPlaces() const {
    // With a maximum of 3 the range is 1 up to but not including 4. A maximum of 0 or less is
    // raised to 1, so a turn has at least one place.
    const int count = Random::Range(1, std::max(m_MaxEggLaidPerTurn, 1) + 1);
    std::vector<Vec2> places{m_Boss.Position()};
    for (int i = 1; i < count; ++i) places.push_back(m_Boss.Position() + Random::InsideUnitCircle() * kScatter);
    return places;
}

void EggLayingBehavior::LayRedEgg() {
    if (!m_RedEgg) return;
    for (const Vec2 at : EggPlaces()) {
        const Ref<BugEggRed> egg = m_RedEgg.Spawn(at, 0, &RunField::EnemyEffects());
        // A failed spawn costs only that egg; the rest are still laid.
        if (!egg) continue;
        egg->m_Boss = &m_Boss;
        egg->m_ImpactEffect = m_EggExplosion;
        egg->EggLaid();
    }
}

void EggLayingBehavior::LayBlueEgg() {
    if (!m_BlueEgg) return;
    for (const Vec2 at : EggPlaces()) {
        const Ref<BugEggBlue> egg = m_BlueEgg.Spawn(at, 0, &RunField::EnemyEffects());
        if (!egg) continue;
        egg->m_Boss = &m_Boss;
        egg->m_ImpactEffect = m_EggExplosion;
        // Gun and bullet are read at the moment of laying, not when the behavior was made.
        egg->m_BossGunModel = m_Boss.m_CurGun;
        egg->m_EggBullet = m_Boss.m_PrefabBullet;
        egg->EggLaid();
    }
}
