#pragma once

#include <vector>

#include "foundation/singletons/singleton_popup.h"

class AlchemyPerkItem;
class PlayerAlchemyUI;
class UiLabel;

// The stone screen: the socket board, the attack and health that the socketed stones add to every hero, a row for each
// of their skill perks, and the ways to the stone list and the stone merge. It is built again from the save whenever
// stones or sockets change.
class PopupAlchemy : public SingletonPopup<PopupAlchemy> {
public:
    static PopupAlchemy& getInstance() {
        return SingletonPopup::getInstance("Prefabs/UI/Equipment/PopupAlchemy", "PopupAlchemy");
    }
    // Closing it leaves the player in the loadout, where none of home's own popups is to open.
    PopupAlchemy() {
        m_CountsInHome = true;
        m_CheckFeaturesOnHide = false;
    }

    void Show() override;
    void Hide() override;
    void LoadAlchemyStat();
    // The red dot while three stones of one name and rarity are owned.
    void UpdateBtnMerge();
    void OnClickMyStones();
    void ClickMerge();
    void OnReloadEquipment();

    Ref<UiLabel> txtAtk, txtHp;
    Ref<Node> m_NoSkillMsg, m_MergeBtn;
    Ref<PlayerAlchemyUI> playerAlchemyUI;
    // Rows are made from this maker under the container once, then reused by position.
    std::function<Ref<AlchemyPerkItem>(Node& parent)> m_PrefAlchemyPerkItem;
    Ref<Node> m_PerkItemContainer;
    std::vector<Ref<AlchemyPerkItem>> m_ListAlchemyPerkItem;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};
