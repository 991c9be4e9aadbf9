/*
 * Keeps pages and tabs in step with selectedTab: a tap stores the id, then UpdateUI compares it
 * with the tabId of each page and tab. Position in the lists plays no part, so an id that no page
 * carries hides all the pages.
 */
#include "foundation/tabs/tab_holder.h"

#include "foundation/tabs/button_tab.h"

void TabHolder::OnStart() {
    for (const Ref<ButtonTab>& tab : listButtonTabs) tab->ClickTab = Bind(this, &TabHolder::OnClickTab);
    selectedTab = 0;
    UpdateUI();
}

void TabHolder::OnClickTab(int id) {
    selectedTab = id;
    UpdateUI();
}

void TabHolder::UpdateUI() {
    for (const Ref<TabView>& page : listTabs) page->GetNode().SetActive(page->tabId == selectedTab);
    for (const Ref<ButtonTab>& tab : listButtonTabs) tab->SetSelected(tab->tabId == selectedTab);
}

// Leaves selectedTab alone, so hiding the selected tab keeps its page on screen.
void TabHolder::DisableTab(int id) {
    for (const Ref<ButtonTab>& tab : listButtonTabs) {
        if (tab->tabId == id) tab->SetDisable(true);
    }
}

void TabHolder::EnableAllTab() {
    for (const Ref<ButtonTab>& tab : listButtonTabs) tab->SetDisable(false);
}
