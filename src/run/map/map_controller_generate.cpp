/*
 * Grows the run's map tile by tile and scatters loot boxes and traps over it. InitializeMap
 * registers the first tile; after that, tiles ask for neighbours through OnRequestAddTile, and
 * RequestAddTile creates, places and records them, lengthening the side walls for a new row.
 * Update runs two timers that pick a random point around the hero, turn it into tile coordinates
 * and hand the spawn to that tile. m_Tiles links the two halves: a box aimed at a tile not in it
 * waits in m_PendingSpawnBoxes until RequestAddTile makes that tile.
 */
#include "rules/field/map/map_controller_generate.h"

#include <cmath>
#include <numbers>

#include "combat/hero/hero_controller.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "run/core/in_game_manager.h"
#include "run/map/map_part.h"
#include "run/scene/in_game_base.h"

namespace {

// The whole number of tiles from the origin, rounded outward at the half.
int TileAlong(float position, float edge) {
    // Tiles are centred on multiples of the edge. With an edge of 10, 14 leaves a rest of 4 and
    // gives tile 1, 15 leaves 5 and gives 2, and -15 gives -2. A zero or negative edge yields tile
    // 0 instead of a division by zero.
    if (position == 0 || edge <= 0) return 0;
    const float a = std::abs(position) / edge;
    const float whole = std::floor(a);
    const int tiles = static_cast<int>(std::abs(position) - edge * whole < edge * 0.5f ? whole : whole + 1);
    return position < 0 ? -tiles : tiles;
}

void SetActiveIf(const Ref<Node>& wall, bool active) {
    if (wall) wall->SetActive(active);
}

}  // namespace

void MapControllerGenerate::InitializeMap() {
    SetPosition({0, 0});
    if (!m_InitialMapPart) return;
    MapPart& first = *m_InitialMapPart;
    m_AllMapParts = {first};
    m_Tiles[{first.x, first.y}] = first;
    // Row 0 counts as known from the start, so another tile in it does not lengthen the walls.
    m_VerticalPartIndex.insert(0);
    first.InitializeMapPart();
    first.GetNode().SetLocalPosition({0, 0});
    // The handler is bound before the surrounding tiles are generated, so that requests made
    // during that call are not lost.
    first.OnRequestAddTile = Bind(this, &MapControllerGenerate::RequestAddTile);
    first.GenerateSurroundingTiles();
}

MapPart* MapControllerGenerate::FindMapPart(TileCoordinates tile) const {
    const auto found = m_Tiles.find(tile);
    return found == m_Tiles.end() ? nullptr : found->second.Get();
}

void MapControllerGenerate::RequestAddTile(int x, int y) {
    // A tile may be asked for repeatedly, for instance from several neighbours; only the first
    // request builds it.
    if (FindMapPart({x, y}) || !m_MapPartPrefab) return;
    Node* container = m_PartContainer ? m_PartContainer.Get() : &GetNode();
    MapPart& part = m_MapPartPrefab.Instantiate({.parent = container});
    part.x = x;
    part.y = y;
    part.GetNode().SetName(fmt::format("Tile {} {}", x, y));
    // The insert succeeds just for the first tile of a row, so the walls grow once per row however
    // many tiles it holds.
    if (m_LimitX && m_VerticalPartIndex.insert(y).second) {
        if (y > 0) ExpandWall(MoveDirect::None, MoveDirectVertical::Up);
        if (y < 0) ExpandWall(MoveDirect::None, MoveDirectVertical::Down);
    }
    part.GetNode().SetLocalPosition({m_ExpandDistance * x, m_ExpandDistance * y});
    part.InitializeMapPart();
    part.OnRequestAddTile = Bind(this, &MapControllerGenerate::RequestAddTile);
    m_AllMapParts.emplace_back(part);
    m_Tiles[{x, y}] = part;

    // Boxes may have been aimed here before the tile existed. With 3 waiting and 2 free places,
    // two are placed.
    const auto pending = m_PendingSpawnBoxes.find({x, y});
    if (pending == m_PendingSpawnBoxes.end()) return;
    // Whatever does not fit on the new tile is forgotten.
    for (int count = pending->second; count >= 1 && part.FreeBoxPlaces() > 0; --count) part.GenerateLootBox();
    m_PendingSpawnBoxes.erase(pending);
}

void MapControllerGenerate::ExpandWall(MoveDirect, MoveDirectVertical y) {
    if (m_MapExpandType == MapExpandType::Infinity || m_LimitY) return;
    float factor = 0;
    if (y == MoveDirectVertical::Down) factor = -0.5f;
    if (y == MoveDirectVertical::Up) factor = 0.5f;
    if (factor == 0) return;
    // Moving the centre by half the added length keeps the far end still. With a tile of 20, a
    // wall from -10 to 10 that grows up becomes 40 long around 10, from -10 to 30.
    for (const Ref<BoxCollider>& wall : {m_WallLeft, m_WallRight}) {
        if (!wall) continue;
        wall->m_Size.y += m_ExpandDistance;
        Node& node = wall->GetNode();
        node.SetLocalPosition(node.LocalPosition() + Vec2{0, m_ExpandDistance * factor});
    }
}

bool MapControllerGenerate::IsRunning() const {
    if (InGameManager::IS_PAUSE || !InGameManager::HasInstance()) return false;
    const InGameBase* scene = InGameManager::getInstance().GetCurrentGameBase();
    return scene && !scene->IS_ENDED_GAME && scene->m_IsStartMission;
}

void MapControllerGenerate::Update() {
    if (!IsRunning()) return;
    const float step = Time::Delta();
    // IsRunning has just checked both the manager and the scene, so neither needs another null
    // check.
    const InGameBase* scene = InGameManager::getInstance().GetCurrentGameBase();
    // During a boss fight the box timer holds its value and resumes afterwards; the trap timer
    // below keeps running.
    if (m_CreateBoxes && !scene->m_IsFightingBoss) {
        currentTimeSpawnBox += step;
        if (currentTimeSpawnBox >= m_BoxSpawnInterval) {
            for (int i = 0; i < m_BoxesPerSpawn; ++i) SpawnBoxAtRandomLocation();
            // Time past the interval is dropped, not carried over, so a long frame brings one
            // batch at most.
            currentTimeSpawnBox = 0;
        }
    }
    if (m_CreateTrap) {
        currentTimeSpawnTrap += step;
        if (currentTimeSpawnTrap >= m_TrapSpawnInterval) {
            for (int i = 0; i < m_TrapsPerSpawn; ++i) SpawnTrapAtRandomLocation();
            currentTimeSpawnTrap = 0;
        }
    }
}

Vec2 MapControllerGenerate::RandomAround(float minScale, float maxScale) {
    if (m_MapExpandType == MapExpandType::Square) return {0, 0};
    const HeroController* hero = InGameManager::HasInstance() ? InGameManager::getInstance().m_Hero.Get() : nullptr;
    const Vec2 from = hero ? hero->Position() : Vec2{0, 0};
    float angle = 0;
    if (m_MapExpandType == MapExpandType::Infinity) {
        angle = Random::Range(0.0f, 2 * std::numbers::pi_v<float>);
    } else if (m_MapExpandType == MapExpandType::OnlyVertical) {
        // A quarter turn up or down: the cosine is practically zero, so the point lies straight
        // above or below the hero.
        angle = (Random::Range(0, 2) == 0 ? 0.5f : -0.5f) * std::numbers::pi_v<float>;
    }
    // The scales count in tile lengths: 1 and 2 with a tile of 20 give a distance between 20 and
    // 40.
    spawnRadius = Random::Range(minScale * m_ExpandDistance, maxScale * m_ExpandDistance);
    return from + spawnRadius * Vec2{std::cos(angle), std::sin(angle)};
}

Vec2 MapControllerGenerate::GetRandomLocation() {
    return RandomAround(m_BoxSpawnDistanceMinScale, m_BoxSpawnDistanceMaxScale);
}

Vec2 MapControllerGenerate::GetTrapRandomLocation() {
    return RandomAround(m_TrapSpawnDistanceMinScale, m_TrapSpawnDistanceMaxScale);
}

MapControllerGenerate::TileCoordinates MapControllerGenerate::SearchMapPartFromPos(Vec2 position) const {
    // Outside an infinite map there is a single column. A hero at x = 12 on tiles of 20 would
    // otherwise round to column 1, where no tile is ever made.
    const int x = m_MapExpandType == MapExpandType::Infinity ? TileAlong(position.x, m_ExpandDistance) : 0;
    return {x, TileAlong(position.y, m_ExpandDistance)};
}

void MapControllerGenerate::SpawnBoxAtRandomLocation() {
    // The first tile stands for the rest here: if it has no places, nothing is spawned.
    if (!m_InitialMapPart || m_InitialMapPart->m_MapBoxLocations.empty()) return;
    if (m_MapExpandType == MapExpandType::Square) {
        m_InitialMapPart->GenerateLootBox();
        return;
    }
    const TileCoordinates tile = SearchMapPartFromPos(GetRandomLocation());
    MapPart* part = FindMapPart(tile);
    if (!part) {
        ++m_PendingSpawnBoxes[tile];
        return;
    }
    // A box aimed at a full tile is dropped, not kept for later.
    if (part->FreeBoxPlaces() > 0) part->GenerateLootBox();
}

void MapControllerGenerate::SpawnTrapAtRandomLocation() {
    if (!m_InitialMapPart || m_InitialMapPart->m_MapBoxLocations.empty()) return;
    if (m_MapExpandType == MapExpandType::Square) {
        m_InitialMapPart->GenerateTrap();
        return;
    }
    const TileCoordinates tile = SearchMapPartFromPos(GetTrapRandomLocation());
    MapPart* part = FindMapPart(tile);
    // Traps aimed at a tile that is not there yet are counted and never placed: a trap that sprang up under the hero
    // as the tile came into view would be unfair.
    if (!part) {
        ++m_PendingSpawnTraps[tile];
        return;
    }
    if (part->FreeTrapPlaces() > 0) part->GenerateTrap();
}

void MapControllerGenerate::SpawnBox(MapPart& part) {
    part.GenerateLootBox();
}

void MapControllerGenerate::SpawnTrap(MapPart& part) {
    part.GenerateTrap();
}

void MapControllerGenerate::SetCameraLimitState(MapExpandType type) {
    // A vertical map gets sides without ends, a square gets both, and an infinite map gets
    // neither.
    const bool sides = type != MapExpandType::Infinity;
    const bool ends = type == MapExpandType::Square;
    SetActiveIf(m_CamWallLeft, sides);
    SetActiveIf(m_CamWallRight, sides);
    SetActiveIf(m_CamWallTop, ends);
    SetActiveIf(m_CamWallBottom, ends);
}

void MapControllerGenerate::SetMovementLimitState(MapExpandType type) {
    const bool sides = type != MapExpandType::Infinity;
    const bool ends = type == MapExpandType::Square;
    for (const auto& [wall, active] : {std::pair{m_WallLeft, sides}, std::pair{m_WallRight, sides},
                                       std::pair{m_WallTop, ends}, std::pair{m_WallBottom, ends}}) {
        if (wall) wall->GetNode().SetActive(active);
    }
}

// Narrows the caller's bounds in place; a side whose axis is unlimited or whose wall is missing
// keeps the value passed in.
void MapControllerGenerate::BoundByWalls(Vec2& min, Vec2& max) const {
    if (m_LimitX) {
        if (m_WallLeft) min.x = m_WallLeft->Position().x;
        if (m_WallRight) max.x = m_WallRight->Position().x;
    }
    if (m_LimitY) {
        if (m_WallBottom) min.y = m_WallBottom->Position().y;
        if (m_WallTop) max.y = m_WallTop->Position().y;
    }
}

void MapControllerGenerate::PlaceTrap(Vec2 position, int id, int groupId, Action<> onRemoved) {
    // Without a running scene no trap is placed, and onRemoved is not called.
    if (!InGameManager::HasInstance()) return;
    if (InGameBase* scene = InGameManager::getInstance().GetCurrentGameBase())
        scene->SpawnTraps(position, id, groupId, [onRemoved](TrapController&) { onRemoved(); });
}
