#pragma once

#include "foundation/log/tk_game_log.h"

struct DBBattlePassReward;
struct DBBattlePassTask;

// Reports on the battle pass, mail and the tutorial.
namespace TKGameLog {

void LogClaimBPTask(const DBBattlePassTask& task);
void LogClaimBPReward(const DBBattlePassReward& reward);
void LogPurchaseBP();
void LogOpenPopupPurchaseBP();
void LogByPassBP(int index, int price, int nextToken);

void ViewEmail(int mailId);
void ClickEmail(int mailId);

void LogTutorialStart(const std::string& name);
void LogTutorialComplete(const std::string& name, float time);
void LogTutorialSkip(const std::string& name);
// Single steps are not reported.
inline void LogTutorialStep(const std::string& /*name*/, int /*step*/) {}

}  // namespace TKGameLog
