#pragma once

#include <string_view>

// Reports on the player's way through the worlds, which the save makes as it notes them.
namespace TKGameLog {

void LogChangeBestRoom(int world, int time, std::string_view bestRoom);

}  // namespace TKGameLog
