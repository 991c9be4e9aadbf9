#pragma once

#include <vector>

#include "data/mini_event/mini_event_types.h"
#include "engine/core/callback.h"
#include "foundation/singletons/singleton_popup.h"
#include "foundation/tabs/tab_button.h"

class EventDailyQuestPanel;
class UiLabel;

// The steps that both mini games' popups take alike, out of line so that the frame below stays light.
namespace MiniGamePopupSteps {

// Refreshes the popup on each change of the mini events, while it shows.
void Listen(Component& popup, Action<> onUpdate);
void StopListening(Component& popup);
// Feeds the missions tab with the game's daily quests.
void SetMissions(EventDailyQuestPanel& missions, MiniEventType type, Action<> onChanged, Action<> onLeave);
// Marks one tab chosen or not, and shows or hides its page: the game's, or else the missions'.
void ShowTab(TabButton& button, bool shown, Node* game, EventDailyQuestPanel* missions);
// The time the window has left, a dot on the game's tab while a chest waits, one on the missions' while a quest does.
void UpdateUI(MiniEventType type, UiLabel& timeRemain, const std::vector<Ref<Node>>& tabDots);

}  // namespace MiniGamePopupSteps

// The frame of a mini game's popup: the game as its first tab (`Tab{}`) and the day's missions as its second, the
// time the window has left and a dot on each tab while its chests or quests wait to be claimed. It always opens on
// the game. `T` names its event in `kType` and gives its pages through `GamePage`, `RefreshGame` and `MissionsPage`.
template <class T, class Tab>
class MiniGamePopup : public SingletonPopup<T> {
public:
    MiniGamePopup() { this->m_CountsInHome = true; }

    void Show() override {
        SingletonPopup<T>::Show();
        if (firstLoad) {
            SetupTab();
            firstLoad = false;
        }
        UpdateUI();
        ShowTab(currentTab, false);
        ShowTab(Tab{}, true);
        currentTab = Tab{};
    }
    virtual void UpdateUI() { MiniGamePopupSteps::UpdateUI(T::kType, *txtTimeRemain, tabDots); }
    void SetupTab() {
        for (int index = 0; index < static_cast<int>(listTabButtons.size()); ++index) {
            listTabButtons[index]->onClick = Bind(this, [this, index] {
                if (MayChangeTab()) ShowTab(static_cast<Tab>(index));
            });
            // Greyed from the start, as the popup opens on the first.
            listTabButtons[index]->SetActive(index == 0);
        }
        MiniGamePopupSteps::SetMissions(Self().MissionsPage(), T::kType, Bind(this, [this] { UpdateUI(); }),
                                        Bind(this, [this] { this->Hide(); }));
    }
    void ShowTab(Tab tab) {
        ShowTab(currentTab, false);
        ShowTab(tab, true);
        currentTab = tab;
    }
    void ShowTab(Tab tab, bool shown) {
        const bool game = tab == Tab{};
        T& self = Self();
        MiniGamePopupSteps::ShowTab(*listTabButtons[static_cast<int>(tab)], shown, game ? &self.GamePage() : nullptr,
                                    game ? nullptr : &self.MissionsPage());
        if (game && shown) self.RefreshGame();
    }
    void OnUpdateMiniEvent() {
        if (this->IsShowing()) UpdateUI();
    }

    bool firstLoad = true;
    Tab currentTab{};
    Ref<UiLabel> txtTimeRemain;
    std::vector<Ref<TabButton>> listTabButtons;
    std::vector<Ref<Node>> tabDots;

protected:
    // Whether a tap on a tab may leave the one showing.
    virtual bool MayChangeTab() { return true; }
    void OnEnable() override {
        MiniGamePopupSteps::Listen(*this, Bind(this, [this] { OnUpdateMiniEvent(); }));
    }
    void OnDisable() override { MiniGamePopupSteps::StopListening(*this); }

private:
    T& Self() { return static_cast<T&>(*this); }
};
