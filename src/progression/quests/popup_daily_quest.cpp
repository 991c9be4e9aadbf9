/*
 * Rolls the quest periods, records the login and draws the tab the player picks. Show does this
 * once on opening, then a repeating check does it again when a day or week turns, until Hide
 * cancels it. Tabs and panels are matched through the QuestKind table: a tab by its id, a panel by
 * the address of its kind. currentTab remembers which panel a new period has to redraw.
 */
#include "progression/quests/popup_daily_quest.h"

#include "engine/ui/ui_label.h"
#include "foundation/kit/controls.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/scene_utils.h"
#include "progression/quests/daily_quest_tab.h"
#include "progression/quests/daily_quest_utils.h"
#include "progression/quests/game_achievement_ultis.h"
#include "progression/quests/quest_kind.h"
#include "progression/quests/quest_panel.h"
#include "progression/quests/weekly_quest_utils.h"
#include "rewards/fly_in/count_fx_manager.h"

void PopupDailyQuest::OnCreate() {
    if (!ClaimInstance(*this)) return;
    // The device's back key leaves it open.
    BindBackPress();
}

void PopupDailyQuest::Show() {
    // Lets ShowTab(0) below draw the daily panel even when currentTab is already Daily from an
    // earlier opening.
    first_time = true;
    SingletonPopup::Show();
    // The periods roll before the logins are recorded, so today's login lands in the new day's
    // counts and is not wiped with the old ones. The lifetime login comes last because its
    // QuestCounter::Set saves the progress.
    DailyQuestUtils::CheckNewDailyQuest();
    WeeklyQuestUtils::CheckNewWeeklyQuest();
    DailyQuestUtils::RecordLoginDailyQuest();
    WeeklyQuestUtils::RecordLoginWeeklyQuest();
    GameAchievementUltis::RecordLoginGameAchievement();
    for (const Ref<DailyQuestTab>& tab : listTab) tab->onClick = Bind(this, [this](int id) { ShowTab(id); });
    CheckTabNoti();
    ShowTab(0);
    if (m_DailyQuestTokenTargetTransform)
        CountFXManager::getInstance().SetTargetTransform(*m_DailyQuestTokenTargetTransform,
                                                         CountFXManager::CountType::DailyQuestToken);
    InvokeRepeating("CheckNewPeriod", 1, 1, [this] { CheckNewPeriod(); });
}

void PopupDailyQuest::Hide() {
    CancelInvoke("CheckNewPeriod");
    SingletonPopup::Hide();
}

void PopupDailyQuest::CheckNewPeriod() {
    // Both roll, whichever turned.
    const bool newDay = DailyQuestUtils::CheckNewDailyQuest();
    // The weekly check stands first in the condition because || skips its right side: with newDay
    // in front, a new day would keep the week from being checked.
    if (!(WeeklyQuestUtils::CheckNewWeeklyQuest() || newDay)) return;
    DailyQuestUtils::RecordLoginDailyQuest();
    WeeklyQuestUtils::RecordLoginWeeklyQuest();
    GameAchievementUltis::RecordLoginGameAchievement();
    CheckTabNoti();
    // Goes past ShowTab, which would return early for the tab already showing.
    ShowPanel(currentTab);
}

void PopupDailyQuest::ShowTab(int tabId) {
    if (tabId == static_cast<int>(currentTab) && !first_time) return;
    first_time = false;
    currentTab = static_cast<Tab>(tabId);
    ShowPanel(currentTab);
    UpdateUITab(tabId);
}

void PopupDailyQuest::ShowPanel(Tab tab) {
    // The enum value is the index, so QuestKinds::All() has to keep the order Daily, Weekly,
    // Achievement.
    const QuestKind& kind = *QuestKinds::All()[static_cast<int>(tab)];
    txtTitle->SetText(LanguageUtils::GetLocalizeShort(kind.title, LanguageCategory::DailyQuest_Achie));
    for (size_t i = 0; i < panels.size(); ++i) panels[i]->GetNode().SetActive(panels[i]->kind == &kind);
    for (const Ref<QuestPanel>& panel : panels)
        if (panel->kind == &kind) panel->UpdateUI();
}

void PopupDailyQuest::CheckTabNoti() {
    for (const QuestKind* kind : QuestKinds::All()) CheckTabNoti(*kind);
}

void PopupDailyQuest::CheckTabNoti(const QuestKind& kind) {
    for (const Ref<DailyQuestTab>& tab : listTab)
        if (tab->tabId == kind.tab) MyUtils::ShowNoticeOnObject(tab->GetNode(), kind.hasUnclaim());
}

void PopupDailyQuest::CheckTabDaily() {
    CheckTabNoti(QuestKinds::Daily);
}

void PopupDailyQuest::CheckTabWeekly() {
    CheckTabNoti(QuestKinds::Weekly);
}

void PopupDailyQuest::CheckTabAchievement() {
    CheckTabNoti(QuestKinds::Achievement);
}

void PopupDailyQuest::UpdateUITab(int id) {
    for (const Ref<DailyQuestTab>& tab : listTab) {
        tab->SetActive(tab->tabId == id);
        kit::ShowTabSelected(tab->GetNode(), tab->tabId == id);
    }
}
