#pragma once

#include <string>
#include <vector>

// What the endless lobby sends the backend: the party and weapon of the player's entry, and a run's best floor.
namespace EndlessPartyJson {

// {"team_formation": one {name_code, level, evolve} per owned hero of `heroes`, in order, "weapon": {name_code, level,
// rarity} of the equipped weapon, or {} without one}.
std::string Team(const std::vector<std::string>& heroes);
// {"floor": floor, "time_play": seconds}.
std::string Match(int floor, float timePlay);

}  // namespace EndlessPartyJson
