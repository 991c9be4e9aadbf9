/*
 * Draws one day's tab: SetStatus shows at most one of three markers, none for RemainQuest, and
 * SetOpen changes the selected look.
 */
#include "progression/challenge/challenge_day_tab.h"

#include "foundation/kit/controls.h"

void ChallengeDayTab::SetStatus(ChallengeDayStatus status) {
    m_DayStatus = status;
    imgLock->SetActive(status == ChallengeDayStatus::Lock);
    iconNotice->SetActive(status == ChallengeDayStatus::CanClaim);
    m_IcClaimedAll->SetActive(status == ChallengeDayStatus::ClaimedAll);
}

void ChallengeDayTab::SetOpen(bool open) {
    kit::ShowTabSelected(GetNode(), open);
}
