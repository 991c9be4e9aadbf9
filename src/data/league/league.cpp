/*
 * Reads leaderboard lines and league cycles from the data tables; a cycle is found by its name
 * code.
 */
#include "data/league/league.h"

#include "data/store/tables.h"

namespace DBHelper {

Rows<DBLeaderBoardUser> GetLeaderBoard() {
    return GetList<DBLeaderBoardUser>();
}

Rows<DBLeagueCycle> GetLeagueCycles() {
    return GetList<DBLeagueCycle>();
}

Shared<DBLeagueCycle> GetLeagueCycle(std::string_view nameCode) {
    return FindItem<DBLeagueCycle>(nameCode);
}

}  // namespace DBHelper
