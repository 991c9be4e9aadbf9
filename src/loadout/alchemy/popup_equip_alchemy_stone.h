#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/catalogue/alchemy/alchemy_stone_model.h"
#include "foundation/singletons/singleton_popup.h"

class AlchemySlotItem;
class UiImage;
class UiLabel;

// One row of the stones that may go into a socket: the stone, its name and main stat, and its equip button, or the
// word that it is the one in the socket now.
class AlchemyEquipmentItem : public Component {
public:
    Ref<AlchemySlotItem> alchemySlotItem;
    Shared<AlchemyStoneModel> alchemyStoneModel;
    AlchemySlotType alchemySlotType = AlchemySlotType::ATK_Slot_1;
    Ref<UiLabel> txtName, txtMainStat;
    Ref<Node> m_EquipBtn, m_EquippedText;
    Ref<UiImage> iconStat;
    Action<const Shared<AlchemyStoneModel>&, AlchemySlotType> m_OnClickEquip;

    void SetAlchemyEquipmentItem(const Shared<AlchemyStoneModel>& stone, AlchemySlotType slot);
    void SetEquipState(bool equipped);
    void OnClickEquipBtn();
    void OnSelectItem(const Shared<AlchemyStoneModel>& stone);
    void OnClickCannotEquipItem();
};

// The stones that may go into one socket: its stone now on top, then every owned stone of its kind that keeps the
// socket rules (no name in two sockets, nothing above Mythical), best first. Choosing one puts it in.
class PopupEquipAlchemyStone : public SingletonPopup<PopupEquipAlchemyStone> {
public:
    static PopupEquipAlchemyStone& getInstance() {
        return SingletonPopup::getInstance("Prefabs/UI/Equipment/PopupEquipAlchemyStone", "PopupEquipAlchemyStone");
    }
    // Closing it leaves the player in the loadout, where none of home's own popups is to open.
    PopupEquipAlchemyStone() {
        m_CountsInHome = true;
        m_CheckFeaturesOnHide = false;
    }

    // `currentUid` is the socket's stone, empty when it is free.
    void ShowItem(AlchemySlotType slot, const std::string& currentUid);
    void Show() override;
    void Hide() override;
    void ShowListItem();
    void OnClickEquipAlchemyStone(const Shared<AlchemyStoneModel>& stone, AlchemySlotType slot);
    void ClickClose() { RemovePopup(); }

    Ref<AlchemyEquipmentItem> m_CurrentAlchemyStone;
    std::function<Ref<AlchemyEquipmentItem>(Node& parent)> m_AlchemyEquipItemPref;
    Shared<AlchemyStoneModel> m_CurrentEquippedModel;
    std::vector<Ref<AlchemyEquipmentItem>> m_ListAlchemyEquipItem;
    Ref<Node> m_CurrentContainer, m_CanEquipContainer;
    EquipmentType m_AlchemyEquipType = EquipmentType::atk_alchemy_stone;
    AlchemySlotType m_AlchemySlotType = AlchemySlotType::ATK_Slot_1;

protected:
    void OnCreate() override;
};
