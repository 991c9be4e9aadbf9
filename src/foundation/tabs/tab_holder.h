#pragma once

#include <vector>

#include "engine/scene/component.h"

class ButtonTab;
class TabView;

// A bar of tabs over the pages that they show. It always starts on tab 0.
class TabHolder : public Component {
public:
    std::vector<Ref<ButtonTab>> listButtonTabs;
    std::vector<Ref<TabView>> listTabs;
    int selectedTab = 0;

    void OnStart() override;
    void OnClickTab(int id);
    // Shows the page of the selected tab, hides the others, and marks the tabs.
    void UpdateUI();
    // Hides every tab with that id.
    void DisableTab(int id);
    void EnableAllTab();
};
