/*
 * Routes the taps of the listed tabs to one handler, which may move the selection and then reports
 * the id to the owner. OnStart sends selectedTab down that same path when clickOnStart is set, so
 * the owner has to set OnTabSelected beforehand to hear it.
 */
#include "foundation/tabs/button_tab_holder.h"

#include "foundation/tabs/button_tab.h"

void ButtonTabHolder::OnStart() {
    for (const Ref<ButtonTab>& tab : listButtonTabs) tab->ClickTab = Bind(this, &ButtonTabHolder::OnClickTab);
    if (!clickOnStart) return;
    for (const Ref<ButtonTab>& tab : listButtonTabs) tab->SetSelected(false);
    OnClickTab(selectedTab);
}

void ButtonTabHolder::OnClickTab(int id) {
    // The selection moves before the report, so an owner that reads selectedTab in its callback
    // finds the new id there.
    if (changeTabOnClick) SetTab(id);
    CallIfSet(OnTabSelected, id);
}

void ButtonTabHolder::SetTab(int id) {
    selectedTab = id;
    for (const Ref<ButtonTab>& tab : listButtonTabs) tab->SetSelected(tab->tabId == selectedTab);
}

void ButtonTabHolder::HideOtherTab(int tabShow) {
    for (const Ref<ButtonTab>& tab : listButtonTabs) {
        if (tab->tabId != tabShow) tab->SetDisable(true);
    }
}
