#pragma once

#include <vector>

#include "data/enums/mission_type.h"
#include "engine/reflect/fields.h"

class RandomStream;

// One map that an endless round may be played on: the kind of map and its world id within that kind.
struct EndlessMapInfo {
    MissionType mapMode = MissionType::StoryMode;
    int mapIds = 0;

    GV_FIELDS(mapMode, mapIds);

    bool operator==(const EndlessMapInfo&) const = default;
};

// The two pools that endless rounds draw their maps from. Entries are never taken out, so a map can come again in the
// next round; a pick may leave out entries that have failed to load.
namespace EndlessMapPool {

// Story worlds 1 to n - 1 of n story world rows, the two gold rush maps and the seven daily challenge maps.
std::vector<EndlessMapInfo> General(int storyWorlds);
// The four endless maps.
std::vector<EndlessMapInfo> Endless();

// Draws the pool (the endless one with `endlessRate` percent, or whichever still has entries), then an entry of it.
// None when both pools are empty once `excluded` is left out.
const EndlessMapInfo* Pick(const std::vector<EndlessMapInfo>& general, const std::vector<EndlessMapInfo>& endless,
                           int endlessRate, const std::vector<EndlessMapInfo>& excluded, RandomStream& random);

}  // namespace EndlessMapPool
