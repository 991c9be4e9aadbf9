/*
 * Switches a hero panel between its level-up and evolve tabs and passes their success on to the
 * scene. Open stores the hero, and OnTabClick gives it to the tab on show; UpdateHero repeats this
 * for a changed hero without leaving the current tab.
 */
#include "loadout/heroes/panel_hero_upgrade.h"

#include "data/catalogue/heroes/hero_model.h"
#include "foundation/tabs/button_tab_holder.h"
#include "foundation/util/scene_utils.h"
#include "loadout/heroes/hero_evolve_info.h"
#include "loadout/heroes/hero_upgrade_info.h"
#include "loadout/heroes/hero_widgets.h"
#include "rules/heroes/hero_status.h"

void PanelHeroUpgrade::OnStart() {
    if (heroUpgradeInfo) heroUpgradeInfo->m_OnHeroUpgrade = Bind(this, &PanelHeroUpgrade::OnHeroUpgrade);
    if (heroEvolveInfo) heroEvolveInfo->m_OnHeroEvolve = Bind(this, &PanelHeroUpgrade::OnHeroEvolve);
}

void PanelHeroUpgrade::Open(const Shared<HeroModel>& hero) {
    SetActive(true);
    isShow = true;
    _heroModel = hero;
    if (tabHolder) {
        // _heroModel and OnTabSelected are set before the first tab is clicked, because that click
        // should reach OnTabClick, which loads the tab from _heroModel.
        tabHolder->clickOnStart = false;
        tabHolder->OnTabSelected = Bind(this, &PanelHeroUpgrade::OnTabClick);
        tabHolder->OnClickTab(0);
    } else {
        OnTabClick(0);
    }
    if (panelHeroDetails) {
        panelHeroDetails->SetHero(hero);
        panelHeroDetails->Open();
    }
    CheckNotice();
}

void PanelHeroUpgrade::OnTabClick(int tab) {
    currentTab = tab;
    if (heroUpgradeInfo) heroUpgradeInfo->SetActive(tab == 0);
    if (heroEvolveInfo) heroEvolveInfo->SetActive(tab == 1);
    // The hidden tab is not loaded; it catches up with _heroModel when it is chosen.
    if (tab == 0 && heroUpgradeInfo) heroUpgradeInfo->LoadData(_heroModel);
    if (tab == 1 && heroEvolveInfo) heroEvolveInfo->LoadData(_heroModel);
}

void PanelHeroUpgrade::UpdateHero(const Shared<HeroModel>& hero) {
    // A closed panel ignores the change, as Open brings its own hero.
    if (!isShow) return;
    _heroModel = hero;
    if (panelHeroDetails) panelHeroDetails->SetHero(hero);
    OnTabClick(currentTab);
    CheckNotice();
}

void PanelHeroUpgrade::CheckNotice() {
    if (!_heroModel) return;
    // can_upgrade also covers a hero that is ready to be unlocked, so the notice lights up for
    // that too.
    MyUtils::ShowNoticeOnObject(m_TabLevelUp, OfflineLogic::CheckLevelUpStatus(*_heroModel).can_upgrade);
}

void PanelHeroUpgrade::Hide() {
    SetActive(false);
    if (panelHeroDetails) panelHeroDetails->Hide();
    isShow = false;
}
