#pragma once

#include <string>
#include <vector>

#include "engine/core/shared.h"
#include "engine/reflect/ordered_map.h"
#include "rules/field/state/round_scales.h"
#include "rules/field/state/run_launch.h"
#include "rules/field/state/run_progress.h"

struct BlessingStat;
struct SeasonEventConfigModel;
struct ZombieModel;

// The stats that a group of enemies spawns with.
struct EnemyStatCache {
    int minutes = 0;
    int round = 0;
    float cache_hp = 0;
    float cache_dmg_melee = 0;
    float cache_dmg_ranged = 0;
    float cache_speed = 0;
};

using EnemySkinLists = OrderedMap<std::string, std::vector<std::string>>;

// The state of the current run as combat and enemies read and keep it: the choices that launched it, what it has
// come to, its round scales, and the few reckonings that they ask of it. The run's state (GameDataManager) is the one
// answer; RunField::State() finds it.
class RunState : public RunLaunch, public RunProgress, public RoundScales {
public:
    virtual ~RunState() = default;

    Shared<RoomModel> GetCurMission() const { return m_CurMission; }

    // The enemies' scale for the run's minute; the first minute is 1.
    virtual float CalcEnemyScaleState() = 0;
    virtual EnemyStatCache GetEnemyStatCache(const Shared<ZombieModel>& enemy, int minutes) = 0;
    virtual EnemyStatCache GetEnemyStatCacheEndless(const Shared<ZombieModel>& enemy, int minutes, int round) = 0;
    // None when the blessing is not configured.
    virtual Shared<BlessingStat> GetBlessingStat(BlessingType type) = 0;
    virtual void CollectCoin(float value) = 0;

    // Kept up by the scene and its round controller.
    int m_CurRound = 0;
    float m_TimeBossAppear = 0;
    float m_DefenseAddRadius = 0;
    float m_EnemyDMGScaleStats = 1;  // of traps

    // Read afresh for every run.
    Shared<SeasonEventConfigModel> m_SeasonEventDataConfig;
    bool m_SeasonEventAvailable = false;
    PerkList m_ListAllPerks;  // the run's catalogue
};
