#pragma once

#include "engine/core/callback.h"
#include "engine/core/shared.h"
#include "engine/scene/component.h"

class ButtonTabHolder;
class HeroEvolveInfo;
class HeroUpgradeInfo;
class PanelHeroDetails;
struct HeroModel;

// The hero's panel of the stand-alone loadout: its details over two tabs, levelling up (with the promotions that the
// levels bring, or the unlock of a hero not owned) and evolving (its five stars). What the tabs change, the scene hears
// through m_OnHeroUpgrade and m_OnHeroEvolve.
class PanelHeroUpgrade : public Component {
public:
    void OnStart() override;

    void Open(const Shared<HeroModel>& hero);
    // Only while open: the tab on show redraws for the hero.
    void UpdateHero(const Shared<HeroModel>& hero);
    void OnTabClick(int tab);
    void Hide();
    void CheckNotice();
    // The passive skills of gear have no place on this panel.
    void UpdateUIPassivePerk() {}

    Ref<HeroUpgradeInfo> heroUpgradeInfo;
    Ref<HeroEvolveInfo> heroEvolveInfo;
    Ref<PanelHeroDetails> panelHeroDetails;
    Ref<ButtonTabHolder> tabHolder;
    Ref<Node> m_TabLevelUp, m_TabEvolve, m_ItemPerkPassive;
    Shared<HeroModel> _heroModel;
    bool isShow = false;
    int currentTab = 0;
    Action<> m_OnHeroUpgrade, m_OnHeroEvolve;

private:
    void OnHeroUpgrade() { CallIfSet(m_OnHeroUpgrade); }
    void OnHeroEvolve() { CallIfSet(m_OnHeroEvolve); }
};
