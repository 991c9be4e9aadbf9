#include "enemies/boss_attacks/troll_ground_shockwave.h"

#include <algorithm>

#include "enemies/traps/e_poisonous_smoke.h"
#include "engine/async/waits.h"
#include "foundation/util/geometry.h"
#include "run/core/in_game_manager.h"

void TrollGroundShockwave::DoStartMove() {
    E_BulletController::DoStartMove();
    StartRoutine(ITrail());
}

// The gap is fixed as the wave sets out: a fifth of a unit at the data's speed. A fast wave owes more than one
// segment a frame; each is laid where the wave passed when it was due, on its straight way out, and none ahead of it.
Routine TrollGroundShockwave::ITrail() {
    const float speed = m_BulletData.m_BulletSpeed;
    const float interval = speed > 0 ? kSegmentSpacing / speed : kSegmentSpacing;
    const float start = Time::Now();
    const Vec2 from = Position();
    int laid = 0;
    while (IS_ALIVE) {
        const float travelled = std::max(Dot(Position() - from, m_MoveDirect), 0.0f);
        for (; start + laid * interval <= Time::Now() + 1e-5f; ++laid) {
            SpawnSegment(from + m_MoveDirect * std::min(GetBulletSpeed() * laid * interval, travelled));
        }
        co_await Seconds(start + laid * interval - Time::Now());
    }
}

void TrollGroundShockwave::SpawnSegment(Vec2 at) {
    if (!m_ShockwaveAttack) return;
    const Ref<E_PoisonousSmoke> segment =
        m_ShockwaveAttack.Spawn(at, MyUtils::LookToTarget2D(m_MoveDirect, 1), &InGameManager::GetEnemyBulletParent());
    if (!segment) return;
    segment->SetDmg(m_BulletData.m_Dam);
    segment->StartPoison(m_PoisonTime, 1);
}
