#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"

struct RoomModel;

// What a level sets out on its map besides enemies (LevelPlaceModel): under `parent`, "Lessons" holds the first
// run's lesson zones, which only a player who has not finished the tutorial meets; "Tips" the one-off tips, "Markers"
// the markers that report how far players get, and "Chests" the hidden chests, which lie hidden until the mission has
// started and the hero comes near. "Hazards" holds the beams, armed, whose cycles the mission's start sets going, the
// chasms and the zones that move the hero's respawn point; "Platforms" the grounds, which start sinking and rising
// with the mission, the ice, the blocks and the planes; "Shootables" the item crates and the signals.
namespace MissionPlaces {

inline constexpr char kHiddenChest[] = "Prefabs/Gameplay/Support/HiddenChest";

void Build(Node& parent, const RoomModel& level);
// From now on the chests may be found, and the beams and grounds run: called when the mission starts or resumes.
void StartPlaces(Node& parent);

// Marks a group whose objects have been set going.
class PlacesStarted : public Component {};

// Uncovers a chest when the hero comes near it: it then stays when a treasure may be offered, and else goes for good.
// Nothing is drawn for a chest that no hero has come near.
class HiddenChestReveal : public Component {
public:
    static constexpr float kRevealDistance = 3;

    void Update() override;

    bool m_Armed = false;
};

}  // namespace MissionPlaces
