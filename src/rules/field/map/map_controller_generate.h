#pragma once

#include <map>
#include <set>
#include <utility>
#include <vector>

#include "data/enums/map_expand_type.h"
#include "data/enums/map_part_type.h"
#include "engine/core/callback.h"
#include "engine/physics/collider.h"
#include "engine/scene/prefab.h"
#include "foundation/world/move_direct.h"

class BossFence;
class MapPart;

// The battlefield of a run: square tiles that grow around the camera as the hero walks, by the design's expansion
// type, with walls on the axes that the design bounds. It also places loot boxes and traps on the tiles' free places
// on two timers, which stand still while the run is paused or not under way; boxes also wait out boss fights.
class MapControllerGenerate : public Component {
public:
    using TileCoordinates = std::pair<int, int>;

    void OnCreate() override { InitializeMap(); }
    void Update() override;

    // The first tile and its neighbours.
    void InitializeMap();
    // Creates the tile at (x, y) unless it exists; boxes aimed at it before it existed appear on it.
    void RequestAddTile(int x, int y);
    void SpawnBoxAtRandomLocation();
    void SpawnTrapAtRandomLocation();
    Vec2 GetRandomLocation();
    Vec2 GetTrapRandomLocation();
    // The tile that holds a point; half-way between two tiles goes to the one farther from the origin.
    TileCoordinates SearchMapPartFromPos(Vec2 position) const;
    void SpawnBox(MapPart& part);
    void SpawnTrap(MapPart& part);
    void ResetSpawnBoxTimer() { currentTimeSpawnBox = 0; }
    void ResetSpawnTrapTimer() { currentTimeSpawnTrap = 0; }
    // Lengthens the side walls by one tile, towards the new row.
    void ExpandWall(MoveDirect x, MoveDirectVertical y);
    void SetCameraLimitState(MapExpandType type);
    void SetMovementLimitState(MapExpandType type);
    // Moves a range's bounds onto the walls of the limited axes; a side without a wall keeps its bound.
    void BoundByWalls(Vec2& min, Vec2& max) const;

    // None when no tile stands there.
    MapPart* FindMapPart(TileCoordinates tile) const;
    // Asks the run scene to place a trap; `onRemoved` runs when it ends.
    void PlaceTrap(Vec2 position, int id, int groupId, Action<> onRemoved);

    MapPartType m_MapPartType = MapPartType::Downtown;
    MapExpandType m_MapExpandType = MapExpandType::Infinity;
    std::set<int> m_VerticalPartIndex;
    std::map<TileCoordinates, int> m_PendingSpawnBoxes;
    std::map<TileCoordinates, int> m_PendingSpawnTraps;
    std::vector<Ref<MapPart>> m_AllMapParts;
    Ref<Node> m_PartContainer;
    Ref<MapPart> m_InitialMapPart;
    Prefab<MapPart> m_MapPartPrefab;
    Prefab<> m_PrefabLootBox;
    float m_ExpandDistance = 10.24f;
    float m_BoxSpawnInterval = 15;
    int m_BoxesPerSpawn = 3;
    float m_BoxSpawnDistanceMinScale = 1.5f;
    float m_BoxSpawnDistanceMaxScale = 3;
    float m_TrapSpawnInterval = 20;
    int m_TrapsPerSpawn = 3;
    float m_TrapSpawnDistanceMinScale = 0;
    float m_TrapSpawnDistanceMaxScale = 2;
    float currentTimeSpawnBox = 0;
    float currentTimeSpawnTrap = 0;
    float spawnRadius = 0;
    Ref<Node> m_CamWallLeft, m_CamWallRight, m_CamWallTop, m_CamWallBottom;
    Ref<BoxCollider> m_WallLeft, m_WallRight, m_WallTop, m_WallBottom;
    bool m_LimitX = false;
    bool m_LimitY = false;
    bool m_CreateBoxes = true;
    bool m_CreateTrap = false;
    Ref<BossFence> m_BossFence;

private:
    Vec2 RandomAround(float minScale, float maxScale);
    bool IsRunning() const;

    std::map<TileCoordinates, Ref<MapPart>> m_Tiles;
};
