/*
 * Sends the start and end analytics events of a daily-mode run through TKGameLog, building their
 * shared parameters in one helper.
 */
#include "rules/runs/daily_event_utils.h"

#include "data/enums/game_mode.h"
#include "foundation/log/tk_game_log.h"

namespace DailyEventUtils {

namespace {

// Both events take their first five fields from here, so a start and its end can be matched on the
// same keys.
LogParams HowStarted(GameMode mode, std::string_view startBy, int startCount, int maxCount, int totalStartCount) {
    return {{"event_type", EnumName(mode)},
            {"start_by", startBy},
            {"start_count", startCount},
            {"max_count", maxCount},
            {"total_start_count", totalStartCount}};
}

}  // namespace

void LogTrackStartEvent(GameMode mode, std::string_view startBy, int startCount, int maxCount, int totalStartCount) {
    TKGameLog::LogEvent("daily_event_start", HowStarted(mode, startBy, startCount, maxCount, totalStartCount));
}

void LogTrackEndDailyEvent(GameMode mode, std::string_view startBy, int startCount, int maxCount, int totalStartCount,
                           std::string_view completeType) {
    // The end event is the start's set plus one field, appended here, so a field added to
    // HowStarted reaches both.
    TKGameLog::LogEvent(
        "daily_event_end",
        HowStarted(mode, startBy, startCount, maxCount, totalStartCount).Add("complete_type", completeType));
}

}  // namespace DailyEventUtils
