#pragma once

#include <vector>

#include "engine/reflect/enum.h"
#include "foundation/singletons/singleton_popup.h"

class EventDailyQuestPanel;
class TabButton;
class UiLabel;
class WhackAMolePlayPanel;

GV_ENUM(WhackAMoleTab, Play, Missions);

// Whack-a-mole: the game as its first tab and the day's missions as its second, the time left, the offers, the x2
// offer and the rules, which open by themselves the first time. While a game is under way, until its reward is
// granted, neither the tabs nor closing leave it.
class PopupWhackAMole : public SingletonPopup<PopupWhackAMole> {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/MiniEvent/WhackAMole/PopupWhackAMole";
    static PopupWhackAMole& getInstance() { return SingletonPopup::getInstance(kTemplate, "PopupWhackAMole"); }
    static PopupWhackAMole* instance();

    PopupWhackAMole() { m_CountsInHome = true; }
    void Show() override;
    void Hide() override;
    void OnBackPress() override { Hide(); }
    void UpdateUI();
    void SetupTab();
    void ShowTab(WhackAMoleTab tab);
    void ShowTab(WhackAMoleTab tab, bool shown);
    void OnClickOpenWhackAMoleOffer();
    void OnClickOpenWhackAMoleX2Offer();
    void OnClickOpenWhackAMoleRulePopup();
    void OnUpdateMiniEvent();
    void OnBuyX2TokenSuccess();
    void CheckFirstTimeOpen();

    bool firstLoad = true;
    WhackAMoleTab currentTab = WhackAMoleTab::Play;
    Ref<UiLabel> txtTimeRemain;
    std::vector<Ref<TabButton>> listTabButtons;
    std::vector<Ref<Node>> tabDots;
    Ref<WhackAMolePlayPanel> whackAMolePlayPanel;
    Ref<EventDailyQuestPanel> whackAMoleMissionsPanel;
    Ref<Node> btnBuyX2Token;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool RefuseWhilePlaying(std::string_view term, std::string_view fallback);
};

// The rules of whack-a-mole.
class PopupWhackAMoleRule : public SingletonPopup<PopupWhackAMoleRule> {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/MiniEvent/WhackAMole/PopupWhackAMoleRule";
    static PopupWhackAMoleRule& getInstance() { return SingletonPopup::getInstance(kTemplate, "PopupWhackAMoleRule"); }
    PopupWhackAMoleRule() { m_CountsInHome = true; }
};
