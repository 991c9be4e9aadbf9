#include "app/time/my_time_manager.h"

#include "engine/time/wall_clock.h"

DateTime MyTimeManager::Now() {
    // TODO(app): add the server's offset, and ask for it while it is unknown.
    return WallClock::Now();
}
