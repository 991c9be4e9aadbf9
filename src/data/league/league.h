/*
 * Gives typed access to leaderboard lines and league cycles without pulling in the tables.
 */
#pragma once

#include <string_view>
#include <vector>

#include "data/league/db_league.h"

namespace DBHelper {

std::vector<Shared<DBLeaderBoardUser>> GetLeaderBoard();
std::vector<Shared<DBLeagueCycle>> GetLeagueCycles();
Shared<DBLeagueCycle> GetLeagueCycle(std::string_view nameCode);

}  // namespace DBHelper
