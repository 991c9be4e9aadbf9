#pragma once

#include <utility>
#include <vector>

#include "data/enums/wave_type.h"
#include "data/levels/enemy_subwave_model.h"
#include "engine/core/callback.h"
#include "engine/core/shared.h"
#include "engine/scene/component.h"

class EnemyController;
class EnemyGroupController;
class EnemyRoundController;

// One stream of enemies inside a wave. It owns its groups, sets how many of its enemies may be alive and how often
// it ticks (less on low-memory devices), and on each tick gives every group its stats for the minute and a place on
// the ring or line that the map's shape calls for. Subwaves of normal and big waves tick until their wave is done;
// elite subwaves place their groups once, boss subwaves line their bosses up once, and both finish when every enemy
// they made has died.
//
// enemy_subwave_controller.cpp holds the ticks and counts, spawn_positions.cpp the position pickers and
// boss_lineup.cpp the boss subwave.
class EnemySubwaveController : public Component {
public:
    // A place for a group, and the point its divers head for.
    using Placement = std::pair<Vec2, Vec2>;

    void Initialize();
    // Normal and big waves: after the delay, a tick every interval until the wave is finished.
    void StartSpawn();
    // Elite and boss waves: after the delay, one placement.
    void StartSpawnNonMob();
    void Spawn();
    virtual void SpawnNonMobSubwaves();
    void SpawnBoss();

    // Open maps: a ring round `root`, at `angle` degrees unless the record asks for random angles.
    Placement RandomPosition(Vec2 root, float angle, float radius) const;
    // Maps that only grow up and down: across the zone's width, above or below the hero.
    Placement RandomPositionVertical(Vec2 heroPos, float radius, bool outside) const;
    // Walled maps: a ring round the hero or the zone's middle, pushed back inside the walls and away from the hero.
    Placement RandomPositionSquare(Vec2 heroPos, float angle, float radius, bool outside) const;

    void OnSpawnEnemy(EnemyController& enemy);
    void OnEnemyDie(EnemyController& enemy);
    bool CheckFinish() const { return m_CountZombieDie >= m_TotalEnemiesSpawn; }
    void Finish();

    void GenarateListEnemies();
    void UpdateData();
    void RemoveDisplay();
    void ShowInfo();
    void HideInfo();

    Shared<EnemySubwaveModel> m_EnemySubwaveData = MakeShared<EnemySubwaveModel>();
    std::vector<Ref<EnemyGroupController>> m_ListGroupZombie;
    WaveType m_WaveType = WaveType::Normal;
    Ref<EnemyRoundController> m_CurZone;
    int limitEnemies = 1;
    int groupsPerSpawn = 1;
    int m_CountZombieLive = 0;
    int m_CountZombieDie = 0;
    int m_TotalEnemiesSpawn = 0;  // the enemies made since Initialize
    bool m_IsCompleted = false;
    float m_StartDelay = 0;
    float m_TickInterval = 0.1f;
    Action<> m_OnFinish;
    Action<EnemyController&> m_OnSpawnZombie;

private:
    Routine WaitAndSpawn();
    Routine ISpawnSubWaves();
    Routine WaitAndSpawnNonMob();
    Vec2 ZoneMiddle() const;

    bool m_Finished = false;  // Finish has run since the last Initialize
};
