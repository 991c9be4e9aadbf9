#pragma once

#include "data/battle_pass/battle_pass_rows.h"

// The rules of the battle pass. Seasons and tasks go by the device's UTC clock.
// TODO(progression): the season roll-over, task frames, claim marks and boosts.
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

}  // namespace BattlePassUtils
