/*
 * Turns the saved tokens into a level number, figures and a bar. UpdateBPPoint looks up the
 * thresholds around the tokens and SetBPPoint draws them.
 */
#include "progression/battle_pass/bp_point.h"

#include "data/battle_pass/battle_pass_utils.h"
#include "data/save/progress.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"

void BPPoint::SetBPPoint(int level, int startPoint, int currentPoint, int goalPoint) {
    txtLevel->SetText(std::to_string(level));
    if (txtPoint) txtPoint->SetText(fmt::format("{}/{}", currentPoint, goalPoint));
    // From 100 to 250 with 120 points the fill is 20 / 150, about 0.13. Equal thresholds would
    // divide by zero, and without the casts the integer division would drop the fraction.
    imgProgress->SetFillAmount(goalPoint == startPoint ? 1
                                                       : static_cast<float>(currentPoint - startPoint) /
                                                             static_cast<float>(goalPoint - startPoint));
}

void BPPoint::UpdateBPPoint() {
    const DBUserProperty& progress = DBHelper::Progress();
    const auto current = BattlePassUtils::GetCurrentReward(progress.bp_token, progress.bp_season);
    // A season without levels leaves the display as it was.
    if (!current) return;
    const auto next = BattlePassUtils::GetNextReward(progress.bp_token, progress.bp_season);
    const int goal = next ? next->token : BattlePassUtils::GetLastRewardPoint(progress.bp_season);
    SetBPPoint(BattlePassUtils::GetCurrentBPLevel(), current->token, progress.bp_token, goal);
}
