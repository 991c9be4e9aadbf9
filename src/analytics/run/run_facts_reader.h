#pragma once

#include "analytics/run/run_facts.h"

class EnemyRoundController;
class HeroController;

// Gathers the facts of the run being played, for its reports. Declared here, below the reports, and answered by the run
// (run/scene/run_facts_reader.cpp).
namespace RunFactsReader {

// The hero's health in the current room, and the damage that reached it before dodges and reductions.
struct RoomHealth {
    float hpStart = 0, hpChange = 0, hpEnd = 0, dmgReceive = 0;
};
// A zone of a mission: its mission's world, its number, and whether it is the last round.
struct Zone {
    int world = 0;
    int number = 0;
    bool isLastRound = false;
};

RunFacts Read();
RoomHealth RoomHealthOf(const HeroController& hero);
Zone ZoneOf(const EnemyRoundController& zone);

}  // namespace RunFactsReader
