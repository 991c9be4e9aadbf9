#pragma once

#include "engine/async/routine.h"

namespace APIHelper {

// Runs a timed routine on the backend client's own object, which outlives every scene: the game log sends this way.
RoutineHandle StartCoroutine(Routine routine);

}  // namespace APIHelper
