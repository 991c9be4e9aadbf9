#pragma once

#include "engine/async/routine.h"
#include "engine/core/callback.h"

// Waits in game or real time, then runs the action, unless it is empty. Skills and projectiles run it as their own
// routine, so it ends with them.
Routine WaitToCall(float time, bool isRealTime, Action<> action);
