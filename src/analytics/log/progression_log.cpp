/*
 * Reports battle pass actions, mail and tutorials to the game log. The battle pass and mail calls
 * send fixed event names; the three tutorial calls go through LogTutorial, which also updates a
 * user property.
 */
#include "analytics/log/progression_log.h"

#include "data/battle_pass/battle_pass_rows.h"
#include "foundation/log/tk_game_log_code.h"
#include "foundation/log/user_property.h"

namespace TKGameLog {

using namespace TKGameLogCode;

namespace {

// The tutorial's name becomes part of both texts: for a tutorial named move, the status start_
// gives the property start_move, and the event is the given prefix followed by move. The property
// is set first, so that call has been made by the time the event is logged.
void LogTutorial(const char* event, const char* status, const std::string& name, const LogParams& more = {}) {
    SetFirebaseUserProperty(UserProperty::TUT_STATUS, status + name);
    LogEvent(event + name, LogParams{{"tutorial_name", name}}.Add(more));
}

}  // namespace

void LogClaimBPTask(const DBBattlePassTask& task) {
    LogEvent(battle_pass_claim_task, {{"action", task.action}});
}

void LogClaimBPReward(const DBBattlePassReward& reward) {
    LogEvent(battle_pass_claim_reward, {{"rewardId", reward.rewardId}});
}

void LogPurchaseBP() {
    LogEvent(battle_pass_purchase);
}

void LogOpenPopupPurchaseBP() {
    LogEvent(battle_pass_open_popup_purchase);
}

void LogByPassBP(int index, int price, int nextToken) {
    LogEvent(bp_bypass, {{"index", index}, {"price", price}, {"next_token", nextToken}});
}

void ViewEmail(int mailId) {
    LogEvent(view_email, {{"email_id", mailId}});
}

void ClickEmail(int mailId) {
    LogEvent(click_email, {{"email_id", mailId}});
}

void LogTutorialStart(const std::string& name) {
    LogTutorial(tutorial_start_, "start_", name);
}

void LogTutorialComplete(const std::string& name, float time) {
    LogTutorial(tutorial_complete_, "complete_", name, {{"tutorial_time", time}});
}

void LogTutorialSkip(const std::string& name) {
    LogTutorial(tutorial_skip_, "skip_", name);
}

}  // namespace TKGameLog
