#pragma once

#include <string>
#include <string_view>

#include "data/battle_pass/battle_pass_rows.h"

// The rules of the battle pass. Seasons and tasks go by the device's UTC clock.
// TODO(progression): the season roll-over, the daily task frames and boosts.
namespace BattlePassUtils {

struct RunningSeason {
    bool running = false;
    int season = 0;  // the last one in the table when none runs
};

RunningSeason GetRunningSeason();
// Whether enough of the saved season has passed for a season task to count.
bool CanUnlockTask(const DBBattlePassTask& task);
// Draws new daily tasks from the saved season, whichever season is given, and saves.
void ResetBPDailyTask(int season);

// The level that the tokens stand on, and the one after it; both stop at the ends of the track.
Shared<DBBattlePassReward> GetCurrentReward(int currentToken, int currentSeason);
Shared<DBBattlePassReward> GetNextReward(int currentToken, int currentSeason);
int GetCurrentBPLevel();

// The marks of a level claimed, or claimed a second time, on one track. Setting 0 removes a mark.
bool IsClaim(const DBBattlePassReward& reward, BPRewardType type);
void SetClaim(const DBBattlePassReward& reward, BPRewardType type, int value = 1);
bool IsReClaim(const DBBattlePassReward& reward, BPRewardType type);
void SetReClaim(const DBBattlePassReward& reward, BPRewardType type, int value = 1);
// The tokens that a task pays: the number after the first ":" of its achievement's reward text.
int GetTokenCount(const DBBattlePassTask& task);
// The key of the running frame: the daily draw's for "daily", else the running season's, by its start date.
std::string GetCurrentBPTaskFrame(std::string_view type);

}  // namespace BattlePassUtils
