#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/battle_pass/battle_pass_rows.h"
#include "foundation/events/event_params.h"

struct DBGameData;

// The battle pass's tables and its tokens.
namespace DBHelper {

std::vector<Shared<DBBattlePassSeason>> GetListBPSeasons();
Shared<DBBattlePassSeason> GetBPSeason(int season);
std::vector<Shared<DBBattlePassReward>> GetListBPReward(int seasonId);

std::vector<Shared<DBBattlePassTask>> GetListDBBattlePassTask(int seasonId);
std::vector<Shared<DBBattlePassTask>> GetListDBBattlePassTaskForType(int seasonId, std::string_view type);
// The tasks of the current draw, in table order. Draws them, and saves, when there are none.
std::vector<Shared<DBBattlePassTask>> GetListRandomBPDailyTask(int seasonId);
// The season's tasks for "season", the current draw for any other type.
std::vector<Shared<DBBattlePassTask>> GetListBPTask(int seasonId, std::string_view type);

// The prices of level skips, read once for the life of the app. The last one holds for every further skip.
const std::vector<int>& GetBPPassPrice();
int GetPriceBPByPass(int index);

// Whether points can be added now: the pass is unlocked and a season runs.
bool CanAddBPToken();
// Adds nothing unless CanAddBPToken. Neither of these saves.
void IncreaseBPToken(DBGameData& gameData, int valueChange, std::string_view location, EventParams customData = {});
void ResetBPToken(DBGameData& gameData, std::string_view location, EventParams customData = {});

}  // namespace DBHelper
