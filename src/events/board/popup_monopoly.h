#pragma once

#include "engine/reflect/enum.h"
#include "events/mini/game_popup/mini_game_popup.h"

class MonopolySpinPanel;

GV_ENUM(MonopolyTab, Spin, Missions);

// The board game: the board as its first tab and the day's missions as its second, the time the window has left,
// the offers, and a dot on each tab while its chests or quests wait to be claimed. It always opens on the board.
class PopupMonopoly : public MiniGamePopup<PopupMonopoly, MonopolyTab> {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/MiniEvent/Monopoly/PopupMonopoly";
    static constexpr MiniEventType kType = MiniEventType::Monopoly;
    static PopupMonopoly& getInstance() { return SingletonPopup::getInstance(kTemplate, "PopupMonopoly"); }
    // The popup, when it exists.
    static PopupMonopoly* instance();

    void OnClickOpenMonopolyOffer();

    Node& GamePage();
    void RefreshGame();
    EventDailyQuestPanel& MissionsPage() { return *_monopolyMissionsPanel; }

    Ref<UiLabel> txtTitle;
    Ref<MonopolySpinPanel> monopolySpinPanel;
    Ref<EventDailyQuestPanel> _monopolyMissionsPanel;
};
