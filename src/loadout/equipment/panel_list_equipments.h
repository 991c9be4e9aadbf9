#pragma once

#include <array>
#include <vector>

#include "data/catalogue/equipment/equipment_model.h"
#include "engine/scene/component.h"

class EquipmentHelper;
class EquipmentMaterial;
class UIEquipment;
class UiLabel;
class UiList;

// The gear the loadout does not wear: the items, then the merge materials, in a recycling grid so that hundreds of
// them cost one screenful; the row of upgrade materials held; the sort button; and the merge button's red dot.
class PanelListEquipments : public Component {
public:
    Ref<UiList> m_List;
    Ref<UIEquipment> uIEquipment;
    Ref<UiLabel> txtSort;
    Ref<EquipmentHelper> equipmentHelper;
    Ref<Node> btnMerge;
    // In the order of materialOrder.
    std::vector<Ref<EquipmentMaterial>> m_Materials;
    EquipmentSortType _sortType = EquipmentSortType::ERarity;
    static constexpr std::array<const char*, 6> materialOrder = {"weapon", "armor",  "helmet",
                                                                 "belt",   "gloves", "boots"};

    void UpdateUI();
    void LoadEquipmentList();
    void LoadMaterialList();
    void ClickSort();
    void UpdateSortBtn();
    bool UpdateFuseStatus();
    void UpdateEquipmentItem(const std::string& uid);
    void ClickMaterial(EquipmentMaterial& material);
    void ResetEquipmentList();
    // The items on show, merge materials last.
    const std::vector<Shared<EquipmentModel>>& Shown() const { return m_Shown; }

    void Fill(Node& cell, int index);

private:
    std::vector<Shared<EquipmentModel>> m_Shown;
    int m_FirstMaterial = 0;
};
