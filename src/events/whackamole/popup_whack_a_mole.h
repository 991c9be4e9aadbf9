#pragma once

#include "engine/reflect/enum.h"
#include "events/mini/game_popup/mini_game_popup.h"

class WhackAMolePlayPanel;

GV_ENUM(WhackAMoleTab, Play, Missions);

// Whack-a-mole: the game as its first tab and the day's missions as its second, the time left, the offers, the x2
// offer and the rules, which open by themselves the first time. While a game is under way, until its reward is
// granted, neither the tabs nor closing leave it.
class PopupWhackAMole : public MiniGamePopup<PopupWhackAMole, WhackAMoleTab> {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/MiniEvent/WhackAMole/PopupWhackAMole";
    static constexpr MiniEventType kType = MiniEventType::WhackAMole;
    static PopupWhackAMole& getInstance() { return SingletonPopup::getInstance(kTemplate, "PopupWhackAMole"); }
    static PopupWhackAMole* instance();

    void Show() override;
    void Hide() override;
    void OnBackPress() override { Hide(); }
    void UpdateUI() override;
    void OnClickOpenWhackAMoleOffer();
    void OnClickOpenWhackAMoleX2Offer();
    void OnClickOpenWhackAMoleRulePopup();
    void OnBuyX2TokenSuccess();
    void CheckFirstTimeOpen();

    Node& GamePage();
    void RefreshGame();
    EventDailyQuestPanel& MissionsPage() { return *whackAMoleMissionsPanel; }

    Ref<WhackAMolePlayPanel> whackAMolePlayPanel;
    Ref<EventDailyQuestPanel> whackAMoleMissionsPanel;
    Ref<Node> btnBuyX2Token;

protected:
    bool MayChangeTab() override;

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
