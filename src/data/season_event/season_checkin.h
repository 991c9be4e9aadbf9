#pragma once

#include <string_view>
#include <vector>

#include "data/season_event/db_season_event_quest.h"

struct DBGameData;

// The season event's check-in: a reward for each event day, and more for the number of days claimed.
namespace DBHelper {

std::vector<Shared<DBSeasonEventCheckin>> GetListDBSeasonEventCheckin(std::string_view eventCode);
std::vector<Shared<DBSeasonEventCheckin>> GetListDBSeasonEventCheckinDaily(std::string_view eventCode);
std::vector<Shared<DBSeasonEventCheckin>> GetListDBSeasonEventCheckinSum(std::string_view eventCode);
Shared<DBSeasonEventCheckin> GetDBSeasonEventCheckinDailyByDay(std::string_view eventCode, int day);
// Without a save row, asks the current one.
bool IsHasUnclaimEventCheckin(const Shared<DBGameData>& gameData = {});

}  // namespace DBHelper
