#pragma once

#include <map>
#include <vector>

#include "engine/core/callback.h"
#include "engine/scene/component.h"
#include "run/map/map_box_status.h"

class EnemyController;

// One square tile of the run's map. When the camera's view box first reaches it, it asks the map for its neighbours.
// It knows the places on it where loot boxes and traps may stand, and frees a place when what stood there is gone.
class MapPart : public Component {
public:
    void OnCreate() override;
    void OnDestroy() override;
    void OnTriggerEnter(Collider& other) override;

    // Numbers the places in their order.
    void InitializeMapPart();
    // Once: the tiles beside it, those on the axes it is not limited in first.
    void GenerateSurroundingTiles();
    // False when no free place takes a box (places for traps only do not).
    bool GenerateLootBox();
    bool GenerateTrap();
    // A box from the run's pool, standing still at the place with that id.
    EnemyController* DoSpawnLootBoxes(Vec2 position, int id);
    void OnBoxDestroyed(EnemyController& enemy);
    void OnTrapRemoved(int trapId);

    int FreeBoxPlaces() const;
    int FreeTrapPlaces() const;

    int x = 0;
    int y = 0;
    bool m_LimitX = false;
    bool m_LimitY = false;
    bool tileGenerateRequested = false;
    Action<int, int> OnRequestAddTile;
    std::vector<MapBoxStatus> m_MapBoxLocations;

private:
    // Draws one of the free places that `fits`; the last of two or more is never drawn.
    template <class Fits>
    MapBoxStatus* DrawFreePlace(Fits fits);
    MapBoxStatus* Place(int id);

    // The boxes standing on this tile, by place.
    std::map<int, Ref<EnemyController>> m_Boxes;
};
