/*
 * Works out how strong an enemy is at a given minute. Base stats are multiplied by the run's enemy
 * scale, then pass through the mission's time curve, the mode's modifiers, the round scales and
 * the defense speed scale; the endless path uses curves of round and minute instead. Both paths
 * share one cache with a single entry for each enemy kind, so a request for another minute
 * replaces the entry. The enemy records themselves are looked up by name code and handed out as
 * clones.
 */
#include "data/catalogue/enemies/enemies.h"
#include "data/catalogue/packaged_models.h"
#include "data/catalogue/worlds/room_model.h"
#include "data/config/game_config_manager.h"
#include "data/modes/mode_row.h"
#include "foundation/constants.h"
#include "foundation/text/formulas.h"
#include "foundation/util/simple_log.h"
#include "run/state/game_data_manager.h"
#include "run/state/game_difficulty_manager.h"
#include "run/state/hero_in_play.h"

namespace {

using StatCurve = float (*)(float, int);

// How health and damage, and a mob's speed, grow minute by minute in a mission of that length.
struct TimeGrowth {
    // Both curves are set together or both stay null, so testing stat alone is enough before
    // calling either.
    StatCurve stat = nullptr;
    StatCurve speed = nullptr;
};

TimeGrowth GrowthOf(TimeMode mode) {
    switch (mode) {
        case TimeMode::Minutes15:
            return {GameUtils::CalcStatByTime15, GameUtils::CalcSpeedByTime15};
        case TimeMode::Minutes8:
            return {GameUtils::CalcStatByTime8, GameUtils::CalcSpeedByTime8};
        case TimeMode::Minutes3:
            return {GameUtils::CalcStatByTime3, GameUtils::CalcSpeedByTime3};
        case TimeMode::Minutes6:
            return {GameUtils::CalcStatByTime6, GameUtils::CalcSpeedByTime6};
        case TimeMode::Minutes9:
            return {GameUtils::CalcStatByTime9, GameUtils::CalcSpeedByTime9};
        // Without a timed mission the pair is empty, and the caller leaves the scaled stats as
        // they are.
        default:
            return {};
    }
}

// Health and both damages go through the same challenge formula; speed is left to BoostSpeed, so
// that a modifier can raise one without the other.
void BoostStrength(EnemyStatCache& stats) {
    stats.cache_hp = GameUtils::CalcEnemyPowerChallenge(stats.cache_hp);
    stats.cache_dmg_ranged = GameUtils::CalcEnemyPowerChallenge(stats.cache_dmg_ranged);
    stats.cache_dmg_melee = GameUtils::CalcEnemyPowerChallenge(stats.cache_dmg_melee);
}

void BoostSpeed(EnemyStatCache& stats) {
    stats.cache_speed = GameUtils::CalcEnemyPowerChallenge(stats.cache_speed);
}

float DefenseSpeedScale(EventDifficult difficulty) {
    const GameConfigManager& config = GameConfigManager::getInstance();
    switch (difficulty) {
        case EventDifficult::Normal:
            return config.CF_DEFENSE_SCALE_SPEED_NORMAL;
        case EventDifficult::Hard:
            return config.CF_DEFENSE_SCALE_SPEED_HARD;
        // Every difficulty other than Normal and Hard takes the easy scale.
        default:
            return config.CF_DEFENSE_SCALE_SPEED_EASY;
    }
}

}  // namespace

float GameDataManager::CalcEnemyScaleState() {
    // A positive value means the scale is already worked out, so a later change of m_WorldScale
    // has no effect while it stands.
    if (m_EnemyScaleStat > 0) return m_EnemyScaleStat;
    m_EnemyScaleStat = GameDifficultyManager::getInstance().CalcEnemyScaleTotal() * m_WorldScale;
    // A product of zero or less would give enemies without health and would never count as worked
    // out above, so it becomes 1.
    if (m_EnemyScaleStat <= 0) m_EnemyScaleStat = 1;
    return m_EnemyScaleStat;
}

// Worked out once a minute for each kind, so that the groups of one minute match even when a round changes between.
EnemyStatCache GameDataManager::GetEnemyStatCache(const Shared<ZombieModel>& enemy, int minutes) {
    if (!enemy) return {};
    const auto cached = m_EnemyStatCache.find(enemy->m_EnemyNameCode);
    // The minute must match exactly and be at least 1, so an entry made for minute 0 is never
    // served again.
    if (cached != m_EnemyStatCache.end() && cached->second.minutes >= 1 && cached->second.minutes == minutes) {
        return cached->second;
    }
    // The scale touches health and damage but not speed: at 1.5, an enemy with 100 health and 10
    // melee damage starts from 150 and 15, while its speed stays at the base value.
    const float scale = CalcEnemyScaleState();
    EnemyStatCache stats{.minutes = minutes,
                         .cache_hp = scale * enemy->m_HP,
                         .cache_dmg_melee = scale * enemy->m_DamMelee,
                         .cache_dmg_ranged = scale * enemy->m_DamShot,
                         .cache_speed = enemy->m_MoveSpeed};

    if (const TimeGrowth growth = GrowthOf(m_CurMission ? m_CurMission->m_TimeMode : TimeMode::None); growth.stat) {
        // The curve takes the scaled value, not the base one, so the order of these two steps
        // matters wherever a curve is not a plain multiplication.
        stats.cache_hp = growth.stat(stats.cache_hp, minutes);
        stats.cache_dmg_ranged = growth.stat(stats.cache_dmg_ranged, minutes);
        stats.cache_dmg_melee = growth.stat(stats.cache_dmg_melee, minutes);
        // Only mobs speed up with time; other ranks keep their base speed through this step.
        if (enemy->m_EnemyRank == EnemyRank::Mob) stats.cache_speed = growth.speed(stats.cache_speed, minutes);
    }

    const ModeRow& mode = ModeRows::Of(m_GameMode);
    // The two sets of modifiers exclude each other: a mode with daily modifiers never looks at the
    // challenge flags, even when they are set.
    if (mode.dailyModifiers) {
        switch (m_DailyChallengeDisadvantage) {
            case DailyChallengeDisadvantage::Challenge1:
                BoostSpeed(stats);
                break;
            case DailyChallengeDisadvantage::Challenge2:
            case DailyChallengeDisadvantage::Challenge3:
                BoostStrength(stats);
                BoostSpeed(stats);
                break;
            default:
                break;
        }
    } else if (mode.challengeModifiers) {
        if (m_EnemyMoveFaster) BoostSpeed(stats);
        if (m_StrongerEnemies) BoostStrength(stats);
    }

    if (mode.worldTuned) {
        // The scales are looked up by rank and multiply what the earlier steps gave: 300 health at
        // a round scale of 1.2 becomes 360. Both kinds of damage share one scale.
        const ForRank round = GetRoundScales(enemy->m_EnemyRank);
        stats.cache_speed *= round.moveSpeed;
        stats.cache_dmg_ranged *= round.damage;
        stats.cache_hp *= round.hp;
        stats.cache_dmg_melee *= round.damage;
    }

    // Comes on top of every speed change above, for all ranks: a speed of 4 at a scale of 0.5 ends
    // as 2.
    if (m_GameplayType == PlayType::Defense) stats.cache_speed *= DefenseSpeedScale(m_EventDifficult);

    return m_EnemyStatCache[enemy->m_EnemyNameCode] = stats;
}

// Endless enemies grow by round and by minute alone; a mob never runs at more than twice its speed.
EnemyStatCache GameDataManager::GetEnemyStatCacheEndless(const Shared<ZombieModel>& enemy, int minutes, int round) {
    if (!enemy) return {};
    const auto cached = m_EnemyStatCache.find(enemy->m_EnemyNameCode);
    // The round is compared as well as the minute, since a new round within the same minute must
    // give new stats.
    if (cached != m_EnemyStatCache.end() && cached->second.minutes >= 1 && cached->second.minutes == minutes &&
        cached->second.round == round) {
        return cached->second;
    }
    // The round's growth is applied first and its result is then grown by the minute. The run's
    // enemy scale plays no part here.
    const auto grow = [&](float base) {
        return GameUtils::CalcStatEndlessTime(GameUtils::CalcStatEndlessRound(base, round), minutes);
    };
    EnemyStatCache stats{.minutes = minutes,
                         .round = round,
                         .cache_hp = grow(enemy->m_HP),
                         .cache_dmg_melee = grow(enemy->m_DamMelee),
                         .cache_dmg_ranged = grow(enemy->m_DamShot),
                         .cache_speed = enemy->m_MoveSpeed};
    if (enemy->m_EnemyRank == EnemyRank::Mob) {
        // With a base speed of 3 the cap is 6, so a curve that gives 7.5 yields 6 and one that
        // gives 5 yields 5.
        stats.cache_speed = std::min(GameUtils::CalcSpeedEndless(enemy->m_MoveSpeed, round), 2 * enemy->m_MoveSpeed);
    }
    return m_EnemyStatCache[enemy->m_EnemyNameCode] = stats;
}

Shared<ZombieModel> GameDataManager::GetEnemyData(const std::string& nameCode) {
    // The reference points into the map, so assigning to it fills the cache. A miss leaves an
    // empty entry, which is looked up again on the next call.
    Shared<ZombieModel>& cached = getInstance().m_CacheEnemyStats[nameCode];
    if (!cached) {
        cached = DBHelper::GetZombieModelByNameCode(nameCode);
        // The local config is tried only when the database has no record and local test data is
        // switched on.
        if (!cached && Constants::Get().TEST_LOCAL_DATA) {
            cached = GameUtils::LoadZombieBaseConfig(nameCode);
            if (!cached) SimpleLog::LogError("Local config missing: " + nameCode);
        }
    }
    // Callers get a clone, so changing its stats cannot alter the cached record.
    return cached ? cached->Clone() : nullptr;
}

float GameDataManager::CalcEnemyBulletSpeed() {
    const HeroModel* hero = HeroStatsInPlay();
    // Without a hero in play the factor is a neutral 1.
    return hero ? hero->m_Stat_EnemyBulletSpeed : 1;
}
