/*
 * Computes a boss's health, damage and speed from its stat row and the current mode. Modes with
 * floors use the endless growth and return early. Other modes apply the run's scale, the mission's
 * time curve, the challenge or daily modifiers and the rank factors, in that order, each step
 * working on the result of the one before.
 */
#include "enemies/waves/boss/boss_stats.h"

#include "data/catalogue/enemies/zombie_model.h"
#include "data/catalogue/worlds/room_model.h"
#include "data/modes/mode_row.h"
#include "foundation/text/formulas.h"
#include "rules/field/run_field.h"

namespace {

using StatCurve = float (*)(float, int);

StatCurve TimeCurve(TimeMode mode) {
    switch (mode) {
        case TimeMode::Minutes15:
            return GameUtils::CalcStatByTime15;
        case TimeMode::Minutes8:
            return GameUtils::CalcStatByTime8;
        case TimeMode::Minutes3:
            return GameUtils::CalcStatByTime3;
        case TimeMode::Minutes6:
            return GameUtils::CalcStatByTime6;
        case TimeMode::Minutes9:
            return GameUtils::CalcStatByTime9;
        default:
            // No curve for this mode: the caller then keeps the scaled stats, and the minute has
            // no effect.
            return nullptr;
    }
}

}  // namespace

// A boss's stats come from its row, not from the mob caches: no speed curve, and no Defense speed factor.
BossStats ScaledBossStats(const ZombieModel& kind, int minute, int round) {
    RunState& run = RunField::State();
    const ModeRow& mode = ModeRows::Current();
    if (mode.floors) {
        const auto grow = [&](float base) {
            // Round growth is applied first and its result is fed to the time growth. Speed stays
            // at the row's value.
            return GameUtils::CalcStatEndlessTime(GameUtils::CalcStatEndlessRound(base, round), minute);
        };
        return {grow(kind.m_HP), grow(kind.m_DamShot), grow(kind.m_DamMelee), kind.m_MoveSpeed};
    }

    const float scale = run.CalcEnemyScaleState();
    // The scale covers health and damage but not speed: health 100 at scale 2 starts as 200.
    BossStats stats{scale * kind.m_HP, scale * kind.m_DamShot, scale * kind.m_DamMelee, kind.m_MoveSpeed};
    const Shared<RoomModel> mission = run.GetCurMission();
    if (const StatCurve curve = mission ? TimeCurve(mission->m_TimeMode) : nullptr) {
        stats.hp = curve(stats.hp, minute);
        stats.ranged = curve(stats.ranged, minute);
        stats.melee = curve(stats.melee, minute);
    }

    // Leaves speed out, so that each mode decides on it separately.
    const auto stronger = [&stats] {
        stats.hp = GameUtils::CalcEnemyPowerChallenge(stats.hp);
        stats.ranged = GameUtils::CalcEnemyPowerChallenge(stats.ranged);
        stats.melee = GameUtils::CalcEnemyPowerChallenge(stats.melee);
    };
    if (mode.challengeModifiers) {
        // The two flags are independent, so a run may have either or both.
        if (run.m_EnemyMoveFaster) stats.speed = GameUtils::CalcEnemyPowerChallenge(stats.speed);
        if (run.m_StrongerEnemies) stronger();
    } else if (mode.dailyModifiers) {
        const DailyChallengeDisadvantage handicap = run.m_DailyChallengeDisadvantage;
        if (handicap == DailyChallengeDisadvantage::Challenge1) {
            stats.speed = GameUtils::CalcEnemyPowerChallenge(stats.speed);
        } else if (handicap == DailyChallengeDisadvantage::Challenge2 ||
                   handicap == DailyChallengeDisadvantage::Challenge3) {
            // These two handicaps raise speed as well as health and damage, while Challenge1
            // raises speed alone.
            stronger();
            stats.speed = GameUtils::CalcEnemyPowerChallenge(stats.speed);
        }
    }

    if (mode.worldTuned) {
        // Multiplied last, on top of any curve or modifier: health 200 with a rank factor of 1.5
        // ends at 300. One damage factor serves both ranged and melee.
        const RoundScales::ForRank rank = run.GetRoundScales(kind.m_EnemyRank);
        stats.hp *= rank.hp;
        stats.ranged *= rank.damage;
        stats.melee *= rank.damage;
        stats.speed *= rank.moveSpeed;
    }
    return stats;
}
