#include "app/time/my_time_manager.h"

#include <cmath>

#include "engine/time/time.h"
#include "engine/time/wall_clock.h"

MyTimeManager::Reading MyTimeManager::GetTimeNow() {
    // TODO(app): add the server's offset, and ask for it while it is unknown.
    return {true, WallClock::Now()};
}

double MyTimeManager::GetTimeFromOpenGame() {
    // TODO(app): count on the wall clock from LogTimeOpenGame.
    return std::trunc(Time::Now(Clock::Real) * 100) / 100;
}
