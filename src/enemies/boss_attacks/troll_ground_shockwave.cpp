#include "enemies/boss_attacks/troll_ground_shockwave.h"

#include "enemies/traps/e_poisonous_smoke.h"
#include "engine/async/waits.h"
#include "foundation/util/geometry.h"
#include "rules/field/run_field.h"

void TrollGroundShockwave::DoStartMove() {
    E_BulletController::DoStartMove();
    StartRoutine(ITrail());
}

// The gap is fixed as the wave sets out: as far as the wave goes in the time it takes to go a fifth of a unit at the
// data's speed. Segments are measured out along the way the wave has actually moved, step by step, so that a fast
// wave that owes several in a step lays them between its last place and this one, a turning wave trails round its
// turn, and none lies ahead of it.
Routine TrollGroundShockwave::ITrail() {
    const float speed = m_BulletData.m_BulletSpeed;
    const float interval = speed > 0 ? kSegmentSpacing / speed : kSegmentSpacing;
    const float gap = GetBulletSpeed() * interval > 0 ? GetBulletSpeed() * interval : kSegmentSpacing;
    Vec2 from = Position();
    SpawnSegment(from);
    float sinceLast = 0;  // along the way, from the last segment to `from`
    while (IS_ALIVE) {
        co_await PhysicsStep();  // the wave moves in physics steps only
        const Vec2 to = Position();
        const float step = Distance(from, to);
        float next = gap - sinceLast;
        for (; next <= step + 1e-5f; next += gap) SpawnSegment(Lerp(from, to, step > 0 ? next / step : 1));
        sinceLast = step - (next - gap);
        from = to;
    }
}

void TrollGroundShockwave::SpawnSegment(Vec2 at) {
    if (!m_ShockwaveAttack) return;
    const Ref<E_PoisonousSmoke> segment =
        m_ShockwaveAttack.Spawn(at, MyUtils::LookToTarget2D(m_MoveDirect, 1), &RunField::EnemyBullets());
    if (!segment) return;
    segment->SetDmg(m_BulletData.m_Dam);
    segment->StartPoison(m_PoisonTime, 1);
}
