#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/prefab.h"

class HeroController;
class MapControllerGenerate;

// A spawner that needs no level data: once initialised it keeps placing copies of one enemy on a ring round the
// point it follows, inside the map's walls, up to a cap, and keeps its own list of the live ones.
class EnemySpawner : public Component {
public:
    static constexpr int kPrefill = 5;

    // The followed point; its hero is handed to every copy.
    void SetPlayer(Node& player);
    void Initialize();
    // Of the listed copies, which must not be none.
    Vec2 GetNearestEnemyPosition() const;
    Vec2 GetRandomEnemyPosition() const;
    // From the third stage on, each step spawns faster.
    void IncreaseStage();
    void IncreaseKillCount() { ++killCount; }
    int GetListCount() const { return static_cast<int>(enemyList.size()); }

    Ref<Node> player;
    Prefab<> enemy;
    Ref<MapControllerGenerate> mapController;
    float spawnRadius = 14;
    float spawnDelay = 0.1f;
    int limit = 10000;
    std::vector<Ref<Node>> enemyList;
    int stage = 1;
    int killCount = 0;
    Vec2 minPos{0, 0}, maxPos{0, 0};
    Ref<HeroController> m_Hero;

private:
    Routine ISpawn();
    Routine ICheckList();
    Vec2 RingPosition() const;
};
