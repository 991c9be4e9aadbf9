/*
 * Tints the tab's image by its active state, if it has one.
 */
#include "progression/quests/daily_quest_tab.h"

#include "engine/ui/ui_image.h"

void DailyQuestTab::SetActive(bool active) {
    if (imgtab) imgtab->SetColor(active ? colorActive : colorInactive);
}
