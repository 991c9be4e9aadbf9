#pragma once

#include <vector>

#include "engine/scene/component.h"

class ButtonTab;

// A bar of tabs that reports the tab chosen; its owner shows what belongs to it.
class ButtonTabHolder : public Component {
public:
    std::vector<Ref<ButtonTab>> listButtonTabs;
    int selectedTab = 0;
    // Reports selectedTab once at the start.
    bool clickOnStart = true;
    Action<int> OnTabSelected;  // Set by the owner.
    // Off, a tap is only reported, and the owner moves the selection with SetTab if it agrees.
    bool changeTabOnClick = true;

    void OnStart() override;
    void OnClickTab(int id);
    void SetTab(int id);
    // Hides every tab but the one with that id, which is left as it is.
    void HideOtherTab(int tabShow);
};
