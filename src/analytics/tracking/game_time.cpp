/*
 * Measures the account's age from the creation time in the save and cuts it into whole intervals,
 * by the device's UTC clock. The launch time is held separately as a service.
 */
#include "analytics/tracking/game_time.h"

#include "data/save/db_game_data.h"
#include "data/save/db_user_property.h"
#include "data/save/game_data.h"
#include "engine/core/math.h"
#include "engine/time/wall_clock.h"
#include "foundation/util/simple_log.h"

namespace GameTime {
namespace {

struct Launch {
    DateTime time = WallClock::UtcNow();
};

TimeSpan Age() {
    return WallClock::UtcNow() - GetInitTime();
}

int64_t WholeFrames(double frames) {
    SimpleLog::Log("game time", Age().TotalSeconds(), frames);
    return TruncateToInt64(frames);
}

}  // namespace

DateTime& start_game_time() {
    return Services::Get<Launch>().time;
}

// Needs a loaded save with its data, as do the interval functions that rely on it.
DateTime GetInitTime() {
    return DBHelper::GetGameData()->data->init_time;
}

// An account 150 minutes old with an interval of 60 gives 2.5, cut to 2.
int64_t GetTimeFrameNowMin(int minutes) {
    return WholeFrames(minutes < 1 ? Age().TotalSeconds() : Age().TotalMinutes() / minutes);
}

int64_t GetTimeFrameNowSec(int seconds) {
    return WholeFrames(seconds < 1 ? Age().TotalSeconds()
                                   : static_cast<float>(Age().TotalSeconds()) / static_cast<float>(seconds));
}

std::string GetTimeFrameNowString(int minutes) {
    return fmt::format("game_time_{}", GetTimeFrameNowMin(minutes));
}

}  // namespace GameTime
