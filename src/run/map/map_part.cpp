/*
 * Ties the places in m_MapBoxLocations to what stands on them by one id. The places need distinct
 * ids before anything is generated, and InitializeMapPart gives them by index. Generating a box or
 * trap marks its place occupied. The release comes back by two routes, the OnBoxDestroyed
 * notification for boxes and the callback handed to PlaceTrap for traps, and both look the place
 * up again by id. Map growth runs apart from this: the camera's trigger leads to a single round of
 * OnRequestAddTile calls.
 */
#include "run/map/map_part.h"

#include "combat/hero/hero_controller.h"
#include "enemies/hazards/e_loot_box.h"
#include "enemies/units/enemy_controller.h"
#include "enemies/units/enemy_observer_center.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "foundation/events/notification_key.h"
#include "rules/field/camera/cam_box_controller.h"
#include "rules/field/map/map_controller_generate.h"
#include "run/core/in_game_manager.h"

void MapPart::OnCreate() {
    EnemyObserverCenter::DefaultCenter().AddObserver(NotificationKey::OnBoxDestroyed, *this,
                                                     [this](EnemyController& enemy) { OnBoxDestroyed(enemy); });
}

void MapPart::OnDestroy() {
    // The observer's callback captures this tile, so it has to be removed before the tile goes.
    // With no centre to be had there is nothing to remove.
    if (const Ref<EnemyObserverCenter> center = InstanceOf<EnemyObserverCenter>())
        center->RemoveObserver(NotificationKey::OnBoxDestroyed, *this);
}

void MapPart::OnTriggerEnter(Collider& other) {
    if (other.HasTag(CamBoxController::kTag) && !tileGenerateRequested) GenerateSurroundingTiles();
}

void MapPart::InitializeMapPart() {
    for (size_t i = 0; i < m_MapBoxLocations.size(); ++i) m_MapBoxLocations[i].m_BoxLocationID = static_cast<int>(i);
}

void MapPart::GenerateSurroundingTiles() {
    if (tileGenerateRequested) return;
    // Set before the requests go out, so that a request leading back here returns at once. It is
    // set even when nobody listens, so OnRequestAddTile must be assigned before the camera reaches
    // the tile.
    tileGenerateRequested = true;
    if (!OnRequestAddTile) return;
    if (!m_LimitX) {
        OnRequestAddTile(x + 1, y);
        OnRequestAddTile(x - 1, y);
    }
    if (!m_LimitY) {
        OnRequestAddTile(x, y + 1);
        OnRequestAddTile(x, y - 1);
    }
    // A diagonal neighbour changes both coordinates, so either limit rules it out. Tile (2, 3)
    // limited in x alone asks for (2, 4) and (2, 2); without limits it asks for all eight tiles
    // around it.
    if (!m_LimitX && !m_LimitY) {
        OnRequestAddTile(x + 1, y + 1);
        OnRequestAddTile(x + 1, y - 1);
        OnRequestAddTile(x - 1, y + 1);
        OnRequestAddTile(x - 1, y - 1);
    }
}

template <class Fits>
MapBoxStatus* MapPart::DrawFreePlace(Fits fits) {
    // These point into m_MapBoxLocations itself, so that the caller can mark the drawn place. They
    // hold only as long as that vector is not resized.
    std::vector<MapBoxStatus*> free;
    for (MapBoxStatus& place : m_MapBoxLocations) {
        if (!place.m_IsOccupied && fits(place)) free.push_back(&place);
    }
    if (free.empty()) return nullptr;
    // The integer draw leaves out its top, so of two or more free places the last is never taken; equal bounds give
    // the one place there is.
    return free[Random::Range(0, static_cast<int>(free.size()) - 1)];
}

MapBoxStatus* MapPart::Place(int id) {
    for (MapBoxStatus& place : m_MapBoxLocations) {
        if (place.m_BoxLocationID == id) return &place;
    }
    return nullptr;
}

int MapPart::FreeBoxPlaces() const {
    return static_cast<int>(std::ranges::count_if(
        m_MapBoxLocations, [](const MapBoxStatus& place) { return !place.m_IsOccupied && !place.m_OnlyTrap; }));
}

// An ordinary free place counts here and in FreeBoxPlaces, so the two must not be added up. With
// five free places, two of them for traps only, this gives 5 and FreeBoxPlaces gives 3.
int MapPart::FreeTrapPlaces() const {
    return static_cast<int>(
        std::ranges::count_if(m_MapBoxLocations, [](const MapBoxStatus& place) { return !place.m_IsOccupied; }));
}

bool MapPart::GenerateLootBox() {
    MapBoxStatus* place = DrawFreePlace([](const MapBoxStatus& status) { return !status.m_OnlyTrap; });
    if (!place) return false;
    DoSpawnLootBoxes(Position() + place->m_BoxLocation, place->m_BoxLocationID);
    place->m_IsOccupied = true;
    return true;
}

bool MapPart::GenerateTrap() {
    MapBoxStatus* place = DrawFreePlace([](const MapBoxStatus&) { return true; });
    if (!place) return false;
    // The removal callback outlives this call, so it captures the id by value and not the pointer
    // to the place.
    const int id = place->m_BoxLocationID;
    // The place counts as taken even when the run draws no trap for it.
    place->m_IsOccupied = true;
    if (const Ref<MapControllerGenerate> map = GetNode().GetInParents<MapControllerGenerate>())
        map->PlaceTrap(Position() + place->m_BoxLocation, id, GetNode().InstanceId(),
                       Bind(this, [this, id] { OnTrapRemoved(id); }));
    return true;
}

EnemyController* MapPart::DoSpawnLootBoxes(Vec2 position, int id) {
    const Ref<MapControllerGenerate> map = GetNode().GetInParents<MapControllerGenerate>();
    if (!map || !map->m_PrefabLootBox) return nullptr;
    const Ref<Node> node = map->m_PrefabLootBox.Spawn(position, 0, &InGameManager::GetLootBoxesParent());
    const Ref<EnemyController> box = node ? node->Get<EnemyController>() : Ref<EnemyController>();
    if (!box) return nullptr;
    box->SetCalcStat(0, 0, 0, 0);
    box->m_ScaleSpeed = 1;
    box->SetSpawnPosition(position);
    box->ResetData();
    // Marks the box as this tile's own; OnBoxDestroyed ignores a box whose group is another
    // tile's.
    box->m_GroupID = GetNode().InstanceId();
    if (E_LootBox* lootBox = dynamic_cast<E_LootBox*>(box.Get())) lootBox->m_MapBoxID = id;
    // Shots must still reach it, so it stays in play and is only held still.
    if (box->m_RigidBody) box->m_RigidBody->SetConstraints(Constraints::FreezeAll);
    box->DoAppear(0);
    box->DoActive();
    if (InGameManager::HasInstance() && InGameManager::getInstance().m_Hero)
        box->m_Hero = InGameManager::getInstance().m_Hero;
    m_Boxes[id] = box;
    return box.Get();
}

void MapPart::OnBoxDestroyed(EnemyController& enemy) {
    if (enemy.m_GroupID != GetNode().InstanceId()) return;
    for (auto it = m_Boxes.begin(); it != m_Boxes.end(); ++it) {
        if (it->second.Get() != &enemy) continue;
        if (MapBoxStatus* place = Place(it->first)) place->m_IsOccupied = false;
        // Erasing invalidates the iterator, so the search has to end here.
        m_Boxes.erase(it);
        return;
    }
}

void MapPart::OnTrapRemoved(int trapId) {
    if (MapBoxStatus* place = Place(trapId)) place->m_IsOccupied = false;
}
