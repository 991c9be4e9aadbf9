#pragma once

#include "data/enums/game_mode.h"

struct DBEvent;

// The run that a world event plays: its own map, named after the event and numbered by its world, on the player's
// best world's strength, raised by the difficulty's health factor.
namespace EventRun {

// Sets the next run up for the event at the difficulty. The attempt and the stamina are the rules engine's.
void Setup(const DBEvent& event, EventDifficult difficulty);

}  // namespace EventRun
