#pragma once

#include "data/mini_event/mini_event_types.h"
#include "engine/scene/component.h"

class ItemReward;
class UiLabel;

// A mini event's card in the daily-event hub: its name, what it is, the time its window has left and its play
// button, which carries a dot while a quest or a chest of the event can be claimed. Play opens the game once the
// server's time is known, and only while the window runs.
class MiniEventCard : public Component {
public:
    void UpdateUI();
    void CheckTime();
    void OnClickPlay();
    void Open();
    MiniEventType GetType() const { return m_Type; }
    // The hub closes as a card opens its game. Home, which draws the hub, registers how before main.
    static void SetHubCloser(void (*close)());

    bool first_load = true;
    Ref<UiLabel> txtName, txtTimeLeft, txtDesc;
    Ref<ItemReward> itemReward;
    Ref<Node> playButton;

protected:
    explicit MiniEventCard(MiniEventType type) : m_Type(type) {}

private:
    MiniEventType m_Type;
};

class MiniEventMonopoly : public MiniEventCard {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/MiniEvent/MiniEventMonopoly";
    MiniEventMonopoly() : MiniEventCard(MiniEventType::Monopoly) {}
    void OnClickPlayMonopoly() { OnClickPlay(); }
    void OpenMonopoly() { Open(); }
};

class MiniEventWhackAMole : public MiniEventCard {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/MiniEvent/MiniEventWhackAMole";
    MiniEventWhackAMole() : MiniEventCard(MiniEventType::WhackAMole) {}
    void OnClickPlayWhackAMole() { OnClickPlay(); }
    void OpenWhackAMole() { Open(); }
};
