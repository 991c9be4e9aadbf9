#pragma once

#include "engine/core/shared.h"
#include "engine/scene/component.h"

class HeroGrid;
class PanelHeroDetails;
struct HeroModel;

// The home's Loadout tab: the current hero dancing over its details, and the button to the hero roster. The gear
// below it (the six slots, the inventory, merge and stones) is not built yet.
class UIEquipment : public Component {
public:
    void Show();
    void Hide();
    void OnSelectHero(Shared<HeroModel> hero);
    // Shows the current hero again; with `reloadList`, the inventory too.
    void DoReloadEquipment(bool reloadList);
    void OnSelectTabHero();
    void OnClickBack() {}
    // The gear's part of the tab.
    void LoadHeroAndEquipment() {}
    void LoadHero() {}
    void LoadEquipedEquipment() {}
    void LoadInventoryEquipment() {}
    void UpdateButtonStates() {}
    // TODO(loadout): the merge badge of the inventory list; nothing can be merged yet.
    bool UpdateBtnMerge() { return false; }

    Shared<HeroModel> m_CurHeroSelect;
    Ref<PanelHeroDetails> panelHeroDetail;
    // Holds the figure on show; its grid of cards stays empty here.
    Ref<HeroGrid> m_Preview;
    Ref<Node> m_BtnHeroes;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
