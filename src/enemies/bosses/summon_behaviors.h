#pragma once

#include <vector>

#include "data/catalogue/enemies/zombie_model.h"
#include "data/enums/enemy_name_code.h"
#include "enemies/bosses/boss_arena.h"
#include "enemies/bosses/boss_behavior.h"
#include "engine/core/math.h"
#include "engine/scene/prefab.h"

class EnemyController;
class MapControllerGenerate;

// A boss bringing ordinary enemies of one kind onto the field, grown as the run grows its own. It acts once at its
// start and has no end of its own: the boss starts it with a limit. The minions live on their own; the behaviour
// tracks them until they die, so that a boss may take them along when it dies (KillAllSummons).
class SummonBehaviorBase : public BossBehavior {
public:
    SummonBehaviorBase(BossController& boss, EnemyNameCode enemyToSummon, int summonCount);

    void Initialize() override;
    void StartSkill(bool isLimitedTime, float timeLimit) override;
    virtual void SummonEnemies() = 0;

    void SpawnEnemy(Vec2 position);
    // Every minion still alive dies as if its time ran out: no kill counted, nothing dropped.
    void KillAllSummons();
    void OnEnemyDie(EnemyController& enemy);

    EnemyNameCode enemyToSummon;
    Shared<ZombieModel> enemyModel;
    Prefab<> m_PrefabEnemy;
    int summonCount;
    Ref<MapControllerGenerate> arenaMap;
    float m_HP = 0, m_DmgShoot = 0, m_DmgMelee = 0, m_MoveSpeed = 0;
    std::vector<Ref<EnemyController>> enemiesSummoned;

protected:
    // The arena's bounds, the stats of this summoning: false when nothing may be summoned.
    bool Prepare();
    // A clone goes for the hero, a swarm minion for whatever the run sends enemies at.
    virtual bool TargetsHero() const = 0;

    // Where this summoning may put its minions.
    BossArena m_Arena;
};

// Minions across the whole arena.
class SummonCloneBehavior : public SummonBehaviorBase {
public:
    using SummonBehaviorBase::SummonBehaviorBase;
    void SummonEnemies() override;

protected:
    bool TargetsHero() const override { return true; }
};

// Minions round the boss, one at each offset of `spawnPositions` when it has any.
class SummonSwarmBehavior : public SummonBehaviorBase {
public:
    using SummonBehaviorBase::SummonBehaviorBase;
    void SummonEnemies() override;

    std::vector<Vec2> spawnPositions;

protected:
    bool TargetsHero() const override { return false; }
};
