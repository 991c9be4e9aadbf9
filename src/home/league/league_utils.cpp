/*
 * Cuts the time since the "endless" cycle's start into frames of equal length and names the
 * current one by its number. LoadRankEndless compares that name with the one kept in the
 * preferences and asks the backend only when they differ.
 */
#include "home/league/league_utils.h"

#include <cmath>
#include <vector>

#include "backend/helper/endless.h"
#include "data/config/game_player_prefs.h"
#include "data/league/league.h"
#include "foundation/time/my_time_manager.h"
#include "foundation/util/string_utils.h"

namespace LeagueUtils {
namespace {

constexpr char kCycle[] = "endless";
constexpr char kFramePref[] = "pref_current_endless_frame";
constexpr char kRankPref[] = "pref_rank_endless_reward";
constexpr int kMinutesInDay = 1440;

}  // namespace

TimeFrame GetEndlessTimeFrame() {
    const DateTime now = MyTimeManager::Now();
    const Shared<DBLeagueCycle> cycle = DBHelper::GetLeagueCycle(kCycle);
    // A duration of zero or less leaves here too, before it could become a divisor; start and end
    // are then the same moment.
    if (!cycle || cycle->duration <= 0) return {now, now, "endless_0"};
    const double frameMinutes = static_cast<double>(cycle->duration) * kMinutesInDay;
    const double minutes = (now - cycle->start_date).TotalMinutes();
    // Counted in single precision, as every device counts it.
    const int n = static_cast<int>(std::floor(static_cast<float>(minutes) / static_cast<float>(frameMinutes)));
    // With a 7-day cycle a frame has 10080 minutes: 15000 minutes in, n is 1 and the frame starts
    // at minute 10080. Before the cycle's start the floor gives -1 rather than 0.
    const DateTime start = cycle->start_date + TimeSpan::FromMinutes(n * frameMinutes);
    return {start, start + TimeSpan::FromMinutes(frameMinutes), "endless_" + std::to_string(n)};
}

std::string GetEndlessReward(int rank) {
    // Read at the first call and kept for the run, so the cycle has to be loaded by then.
    static const std::vector<std::string> rewards = [] {
        const Shared<DBLeagueCycle> cycle = DBHelper::GetLeagueCycle(kCycle);
        return cycle ? StringUtils::Split(cycle->rewards, ',') : std::vector<std::string>{};
    }();
    // Ranks count from 0 here: of "a,b,c", rank 0 gives "a" and rank 3 gives "".
    return rank >= 0 && rank < static_cast<int>(rewards.size()) ? rewards[rank] : "";
}

void LoadRankEndless() {
    const std::string current = GetEndlessTimeFrame().id;
    const std::string seen = GamePlayerPrefs::GetString(kFramePref, "");
    // On the first run there is no earlier frame to ask about, so the current one is only noted.
    if (seen.empty()) return GamePlayerPrefs::SetString(kFramePref, current);
    if (seen == current) return;
    APIHelper::GetEndlessRank(seen, [current](bool success, int, const Shared<GetRankEndlessResponse>& answer) {
        // A failed answer leaves the old frame noted, so the next call asks again.
        if (!success || !answer || !answer->data) return;
        // Rank 0 is kept as 1. A negative rank leaves the stored one alone, but the frame still
        // counts as seen.
        if (answer->data->rank >= 0) GamePlayerPrefs::SetInt(kRankPref, answer->data->rank + 1);
        GamePlayerPrefs::SetString(kFramePref, current);
    });
}

}  // namespace LeagueUtils
