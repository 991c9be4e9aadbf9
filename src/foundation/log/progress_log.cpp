/*
 * Packs a new best room into one change_best_room event and sends it the full way, through
 * LogEvent.
 */
#include "foundation/log/progress_log.h"

#include "foundation/log/tk_game_log.h"
#include "foundation/log/tk_game_log_code.h"

namespace TKGameLog {

void LogChangeBestRoom(int world, int time, std::string_view bestRoom) {
    LogEvent(TKGameLogCode::change_best_room, {{"time", time}, {"world", world}, {"best_room", bestRoom}});
}

}  // namespace TKGameLog
