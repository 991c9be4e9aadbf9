#pragma once

#include <string>

#include "engine/async/routine.h"
#include "engine/core/shared.h"
#include "engine/reflect/enum.h"
#include "engine/scene/component.h"

class HeroController;
class PanelHeroDetails;
class PanelListEquipments;
class PlayerEquipmentUI;
class UiRect;
struct HeroModel;
struct WeaponModel;

// The home's Loadout tab: the current hero dancing between the six gear slots that every hero wears, its details, the
// buttons to the hero roster, the merge screen and the stones, and below them the gear not worn with the upgrade
// materials held. Whatever the item popups change comes back as a message, and the tab redraws that part and its red
// dots, and the tab's badge in the home's bottom bar.
class UIEquipment : public Component {
public:
    GV_NESTED_ENUM(SortType, Quality, Slot, Level);

    void Show();
    void Hide();
    void OnSelectHero(Shared<HeroModel> hero);
    // The hero, slots and red dots again; with `reloadList`, the gear not worn too.
    void DoReloadEquipment(bool reloadList);
    // A moment later by the real clock, once the lists have settled.
    void ReloadLayout();
    bool UpdateBtnMerge();
    void OnSelectTabHero();
    void ClickMerge();
    void ClickAlchemy();
    void OnClickSort();
    // A mode of the tab alone, which no list reads; the tab lays itself out again at once.
    void SortInventory(SortType type);
    void OnClickBack() {}
    // Kept for the screens that call them; the tab loads through DoReloadEquipment, and an item's tap goes through the
    // click flow.
    void LoadHeroAndEquipment() {}
    void LoadHero() {}
    void LoadEquipedEquipment() {}
    void LoadInventoryEquipment() {}
    void OnClickEquipment(const WeaponModel& /*weapon*/) {}
    void UpdateButtonStates() {}

    // The messages the tab answers while it shows. An equipping reloads the list unless it says "reloadEquipment"
    // false; a material spent reloads the material row; new stats redraw the hero's details.
    void OnReloadEquipment(const struct Message& message);
    void OnReloadMaterial();
    void OnReloadEquipmentId(const struct Message& message);
    void OnReloadStats();

    // How far below the stage's floor the figure stands once a hero has been chosen; on the tab's very first showing
    // it stands on the floor.
    static constexpr float kFigureDrop = 0.07f;

    Shared<HeroModel> m_CurHeroSelect;
    Ref<PanelHeroDetails> panelHeroDetail;
    // The figure of the hero on show, on m_Stage; none before the first hero.
    Ref<HeroController> m_Hero;
    Ref<Node> m_Stage;
    Ref<Node> m_BtnHeroes, m_BtnAlchemy, m_BtnMerge;
    Ref<PanelListEquipments> panelListEquipments;
    Ref<PlayerEquipmentUI> playerEquipmentUI;
    // What the tab scrolls, laid out again once a list has changed.
    Ref<UiRect> contentRect;
    SortType currentSortType = SortType::Quality;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine AfterFirstActivation();
    void ShowHeroAndSlots();
    // A new figure for another hero, the same one dancing again for the same hero.
    void ShowFigure(const HeroModel& hero);
    void DestroyFigure();
    // Shown while the stones are unlocked, its dot lit while a stone can be worn or merged.
    void ShowAlchemyButton();
    void UpdateBadges(bool canFuseEquipment);

    // The tab's title goes on the header's stack once.
    bool m_TitleShown = false;
    // Set once the first frame after the first showing has come.
    bool m_Activated = false;
    std::string m_FigureNameCode;
};
