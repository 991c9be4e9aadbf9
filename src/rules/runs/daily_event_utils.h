#pragma once

#include <string_view>

enum class GameMode;

// Reports on the runs of the daily modes.
namespace DailyEventUtils {

// "daily_event_start", as a run of a daily mode begins.
void LogTrackStartEvent(GameMode mode, std::string_view startBy, int startCount, int maxCount, int totalStartCount);
// "daily_event_end", with how the run was started and how it ended ("win", "lose" or "quit").
void LogTrackEndDailyEvent(GameMode mode, std::string_view startBy, int startCount, int maxCount, int totalStartCount,
                           std::string_view completeType);

}  // namespace DailyEventUtils
