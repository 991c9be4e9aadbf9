#pragma once

#include <vector>

#include "engine/core/callback.h"
#include "engine/scene/component.h"

class UiImage;
class UiLabel;

// One button of the home's bottom bar. The selected one grows wider, lights up and shows its label; a locked one shows
// its padlock and ignores presses and selection.
class ButtonBottomHome : public Component {
public:
    int id = 0;
    bool IS_UNLOCK = true;
    Ref<UiImage> icon, btnBG;
    Ref<Node> m_ImgLock;
    Ref<UiLabel> txtBtn;
    Action<int> onClick;

    void SetUnlock(bool isUnlock);
    void UpdateUI();
    // The press: reaches the bar only while unlocked.
    void OnClick();
    void OnSelected(bool is_selected);
};

// The bar of the five home tabs, in the order of SceneHome::HomeSubScreen. Its own press path only changes its look;
// the home scene starts the tab.
class UIBottomHome : public Component {
public:
    std::vector<Ref<ButtonBottomHome>> listBtn;

    void OnStart() override { LoadUI(); }
    // Numbers the buttons and hooks their presses.
    void LoadUI();
    void OnClickTab(int id) { SetLayout(id); }
    // Selects the button at `index`; an index outside the bar changes nothing.
    void SetLayout(int index);
};
