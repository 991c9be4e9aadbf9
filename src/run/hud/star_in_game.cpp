#include "run/hud/star_in_game.h"

#include "engine/ui/ui_label.h"
#include "engine/ui/ui_toggle.h"

void StarInGame::SetQuestState(QuestState state) {
    m_State = state;
    if (m_ToggleStar) m_ToggleStar->SetOn(state == QuestState::Finish);
    // A failed quest shows its mark and leaves the check as it was; an open one shows neither.
    if (state == QuestState::Finish) {
        if (m_StarCheck) m_StarCheck->SetActive(true);
    } else if (state == QuestState::Fail) {
        if (m_StarUnCheck) m_StarUnCheck->SetActive(true);
    } else {
        if (m_StarCheck) m_StarCheck->SetActive(false);
        if (m_StarUnCheck) m_StarUnCheck->SetActive(false);
    }
}

void StarInGame::SetQuestData(const ItemRewardModel& quest) {
    m_QuestData = quest.Clone();
    if (m_LbQuest) m_LbQuest->SetText(m_QuestData->m_RequirementDesc);
}
