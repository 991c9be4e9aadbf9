#pragma once

#include <vector>

#include "engine/reflect/enum.h"
#include "foundation/singletons/singleton_popup.h"

class EventDailyQuestPanel;
class MonopolySpinPanel;
class TabButton;
class UiLabel;

GV_ENUM(MonopolyTab, Spin, Missions);

// The board game: the board as its first tab and the day's missions as its second, the time the window has left,
// the offers, and a dot on each tab while its chests or quests wait to be claimed. It always opens on the board.
class PopupMonopoly : public SingletonPopup<PopupMonopoly> {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/MiniEvent/Monopoly/PopupMonopoly";
    static PopupMonopoly& getInstance() { return SingletonPopup::getInstance(kTemplate, "PopupMonopoly"); }
    // The popup, when it exists.
    static PopupMonopoly* instance();

    PopupMonopoly() { m_CountsInHome = true; }
    void Show() override;
    void Hide() override;
    void UpdateUI();
    void SetupTab();
    void ShowTab(MonopolyTab tab);
    void ShowTab(MonopolyTab tab, bool shown);
    void OnClickOpenMonopolyOffer();
    void OnUpdateMiniEvent();

    bool firstLoad = true;
    MonopolyTab currentTab = MonopolyTab::Spin;
    Ref<UiLabel> txtTimeRemain, txtTitle;
    std::vector<Ref<TabButton>> listTabButtons;
    std::vector<Ref<Node>> tabDots;
    Ref<MonopolySpinPanel> monopolySpinPanel;
    Ref<EventDailyQuestPanel> _monopolyMissionsPanel;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
