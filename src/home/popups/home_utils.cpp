/*
 * Paces the ruby ad button by a stored tick count: TrackRubyAdsOpen writes the time and
 * CanShowBtnRuby measures from it.
 */
#include "home/popups/home_utils.h"

#include "data/config/game_player_prefs.h"
#include "engine/time/wall_clock.h"
#include "foundation/remote_config/my_firebase.h"

namespace HomeUtils {

namespace {

constexpr char kLastRubyAd[] = "pref_last_show_ads_ruby";

}  // namespace

bool CanShowBtnRuby() {
    const int minutes = MyFirebase::GetRemoteConfigInt("home_ads_ruby", 0);
    if (minutes < 1) return false;
    const std::string stored = GamePlayerPrefs::GetString(kLastRubyAd, "");
    if (stored.empty()) return true;
    int64_t ticks = 0;
    try {
        ticks = std::stoll(stored);
    } catch (const std::exception&) {
        // A stamp that is no number, or too large for one, counts as none, so the button shows.
        return true;
    }
    // With 30 minutes and an ad at 12:00, the button is back at 12:30 exactly.
    return (WallClock::Now() - DateTime::FromTicks(ticks)).TotalMinutes() >= minutes;
}

void TrackRubyAdsOpen() {
    GamePlayerPrefs::SetString(kLastRubyAd, std::to_string(WallClock::Now().Ticks()));
}

}  // namespace HomeUtils
