#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/battle_pass/battle_pass_rows.h"
#include "data/catalogue/equipment/equipment_stat.h"

struct DBGameData;

// The rules of the battle pass. Seasons and tasks go by the device's UTC clock.
namespace BattlePassUtils {

struct RunningSeason {
    bool running = false;
    int season = 0;  // the last one in the table when none runs
};

RunningSeason GetRunningSeason();
bool IsSeasonRunning(int season);
// Whether the season may run at all.
bool CheckBattlePassSeason(int bpseason);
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
// The key of the running frame: for "daily" the block of hours ("bp_daily_time_frame") since 2000 began, else the
// running season's, by its start date.
std::string GetCurrentBPTaskFrame(std::string_view type);
// "bp_" and the season's start date; "bp_" alone for a season with no row.
std::string GetSeasonKey(int season);
std::string GetDailyFrameKey();

// Whether the pass was bought for the stored season: the running one, or an ended one still kept for its rewards.
bool IsPurchasedBP();
bool IsPurchasedBP2();
// Whether the tokens have reached the level.
bool OnEnableReward(const DBBattlePassReward& reward);
// Whether the level's reward on the track may be claimed now (a bought track needs any pass mark), or claimed again.
bool CanClaim(const DBBattlePassReward& reward, BPRewardType type);
bool CanReClaim(const DBBattlePassReward& reward, BPRewardType type);
inline bool CanClaimNormal(const DBBattlePassReward& reward) {
    return CanClaim(reward, BPRewardType::Normal);
}
inline bool CanClaimPremium(const DBBattlePassReward& reward) {
    return CanClaim(reward, BPRewardType::Premium);
}
inline bool CanClaimPremium2(const DBBattlePassReward& reward) {
    return CanClaim(reward, BPRewardType::Premium2);
}
inline bool CanReClaimNormal(const DBBattlePassReward& reward) {
    return CanReClaim(reward, BPRewardType::Normal);
}
inline bool CanReClaimPremium(const DBBattlePassReward& reward) {
    return CanReClaim(reward, BPRewardType::Premium);
}
inline bool CanReClaimPremium2(const DBBattlePassReward& reward) {
    return CanReClaim(reward, BPRewardType::Premium2);
}
// 0 without levels.
int GetLastRewardPoint(int currentSeason);
// A level's reward waits to be claimed (second claims do not count).
bool HasPendingReward(int season);
// A daily or season task, open or not, is done and not claimed.
bool HasPendingTask(int season);

// Forgets the progress and marks of the season tasks.
void ResetBPSeasonTask(int season);
// Removes the claim and re-claim marks of every level of the season.
void ResetBPReward(int season);
// Starts the stored state of a season: no tokens, passes, boosts or marks, fresh daily tasks.
void ResetBP(DBGameData& gameData, int season);
void ForceResetBattlePass(DBGameData& gameData, int nowSeason);
int GetBattlePassAdSkip();
// Sets the ad-paid skips to the day's allowance on the first call of each day of the game's clock.
void CheckAndResetFreeAdPass();
// Draws new daily tasks once their frame has passed, unless a done task waits to be claimed.
void CheckAndRestDailyTask();
// The roll-over of the home screen and of every reward claim: follows the running season, except while an ended one
// still has rewards to claim.
void CheckAndResetBattlePass();
// The boosts that the season's rewards have given, by stat.
std::vector<EquipmentStat> GetBattlePassStat();

}  // namespace BattlePassUtils
