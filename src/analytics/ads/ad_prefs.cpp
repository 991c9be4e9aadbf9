#include "analytics/ads/ad_prefs.h"

#include <cmath>

#include "analytics/tracking/game_time.h"
#include "data/config/game_player_prefs.h"
#include "engine/time/wall_clock.h"
#include "foundation/util/simple_log.h"
#include "foundation/util/time_utils.h"

namespace AdPrefs {

void Stamp(std::string_view key) {
    const double now = std::floor(MyUtils::GetCurrentTimeInSeconds());
    SimpleLog::Log(fmt::format("Ad time {} = {}", key, now));
    GamePlayerPrefs::SetString(key, fmt::format("{:.0f}", now));
}

double SecondsSince(std::string_view key) {
    return MyUtils::GetCurrentTimeInSeconds() - GamePlayerPrefs::GetDouble(key, 0);
}

double MinutesSinceStart() {
    return (WallClock::UtcNow() - GameTime::start_game_time()).TotalMinutes();
}

}  // namespace AdPrefs
