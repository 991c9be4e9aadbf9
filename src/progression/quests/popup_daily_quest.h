#pragma once

#include <vector>

#include "engine/reflect/enum.h"
#include "foundation/singletons/singleton_popup.h"

struct QuestKind;
class DailyQuestTab;
class QuestPanel;
class UiLabel;

// The quest popup of the home's quest button: the daily quests, the weekly quests and the lifetime achievements on
// three tabs, each tab with a dot while something on it waits to be claimed. Opening it rolls the day and the week
// and counts the login, as the home's check does, and so does a new day or week that begins while it shows. It goes
// with the home scene; only its close button shuts it, and the home then redraws its badges.
class PopupDailyQuest : public SingletonPopup<PopupDailyQuest> {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/Home/PopupDailyQuest";
    GV_NESTED_ENUM(Tab, Daily, Weekly, Achievement);

    static PopupDailyQuest& getInstance() { return SingletonPopup::getInstance(kTemplate, "PopupDailyQuest"); }

    PopupDailyQuest() { m_CountsInHome = true; }
    // Always opens on the daily tab.
    void Show() override;
    void Hide() override;
    void ShowTab(int tabId);
    void ShowDailyQuestPanel() { ShowPanel(Tab::Daily); }
    void ShowWeeklyQuestPanel() { ShowPanel(Tab::Weekly); }
    void ShowGameAchievementPanel() { ShowPanel(Tab::Achievement); }
    void CheckTabNoti();
    void CheckTabNoti(const QuestKind& kind);
    void CheckTabDaily();
    void CheckTabWeekly();
    void CheckTabAchievement();
    void UpdateUITab(int id);

    Tab currentTab = Tab::Daily;
    bool first_time = true;
    std::vector<Ref<DailyQuestTab>> listTab;
    Ref<UiLabel> txtTitle;
    // In the order of the tabs.
    std::vector<Ref<QuestPanel>> panels;
    Ref<Node> m_DailyQuestTokenTargetTransform;

protected:
    void OnCreate() override;

private:
    void ShowPanel(Tab tab);
    void CheckNewPeriod();
};
