#pragma once

#include <vector>

#include "data/catalogue/equipment/equipment_model.h"
#include "foundation/singletons/singleton_popup.h"
#include "loadout/merge/fuse_grid.h"
#include "loadout/merge/list_fuse_slot.h"
#include "rules/equipment/merge_requirement.h"

class BasicSlotItem;
class EquipmentPerkItem;
class UiImage;
class UiLabel;

using ListFuseSlotEquipment = ListFuseSlot<EquipmentModel>;

// The gear merge screen: tap a main item in the grid of owned gear, then the materials that its merge takes, see the
// merged item ahead, and merge; with no main item, merge everything that comes in threes up to Rare. Mythical and
// Exalted gear is never listed. The loadout reloads once the screen goes after a merge.
class PanelFuse : public SingletonPopup<PanelFuse> {
public:
    static PanelFuse& getInstance() {
        return SingletonPopup::getInstance("Prefabs/UI/Equipment/PopupFuse", "PopupFuse");
    }
    // Closing it leaves the player in the loadout, where none of home's own popups is to open.
    PanelFuse() {
        m_CountsInHome = true;
        m_CheckFeaturesOnHide = false;
    }

    void Show() override;
    void Open();
    void Hide() override;
    void OnSelectItem(const Shared<EquipmentModel>& item);
    void ClickFuse();
    void ClickFuseAll();
    void OnListChange(bool updateItemStatus);
    void ResetFuse(bool updateFuse);
    void UpdateListEquipmentData();
    void UpdateFuseItem();
    void UpdateListItemStatus();
    void UpdateListFuseSlot();
    void UpdateSelectedEquipment();
    void UpdateButtonStatus();

    // The grid's two orders: negative when `a` comes first. Neither is a strict weak order, so the grid sorts them
    // with StableSort, which is safe with any order.
    static int BrowseOrder(const EquipmentModel& a, const EquipmentModel& b);
    static int MainItemOrder(const EquipmentModel& main, const EquipmentUtils::EquipmentMergeInputRequire& require,
                             const EquipmentModel& a, const EquipmentModel& b);

    Shared<EquipmentModel> m_InputItem, m_OutputItem;
    EquipmentUtils::EquipmentMergeInputRequire m_EquipmentMergeRequire;
    std::vector<Shared<EquipmentModel>> m_ListEquipmentToSelect;
    std::vector<FuseGridItemModel<EquipmentModel>> listItemWrapperModel;
    ListFuseSlotEquipment _listFuseSlotEquipment;
    bool m_ReloadEquipment = false;

    Ref<ItemFuseWrapperGridAdapter> itemFuseAdapter;
    Ref<BasicSlotItem> result_equipment;
    std::vector<Ref<BasicSlotItem>> listFuseSlot_2_Material, listFuseSlot_1_Material;
    Ref<Node> m_Panel_1_Material, m_Panel_2_Material, m_Panel_Input_Info, m_Panel_Output_Info;
    Ref<Node> m_Input_Highlight, m_Output_Highlight, m_Input_1_Highlight, m_Input_2_Highlight, m_Output_line_Highlight,
        m_Material_line_Highlight;
    Ref<UiLabel> m_LbItemName, m_LbMaxLevelOld, m_LbMaxLevelNew, m_LbMainStatOld, m_LbMainStatNew, m_LbMainStat_Title,
        m_Lb_Input_NumberMaterial, m_Lb_Input_RarityRequire, m_Lb_Input_ItemNameRequire;
    Ref<UiImage> m_Img_Input_SlotType;
    Ref<EquipmentPerkItem> m_Output_EquipmentPerkItem;
    Ref<Node> btnFuse, btnMergeAll;
    Ref<UiLabel> txtGuide;

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    bool HasMainItem() const { return _listFuseSlotEquipment.Filled(0); }
    Task<> DoClickFuseAll();
    void AfterMerge();
};
