#pragma once

#include <array>
#include <vector>

#include "data/catalogue/equipment/equipment_model.h"
#include "engine/async/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/prefab.h"

class EquipmentHelper;
class EquipmentMaterial;
class UIEquipment;
class UiLabel;
class UiList;

// The gear the loadout does not wear: the items, then the merge materials, in a recycling grid so that hundreds of
// them cost one screenful; the row of upgrade materials held; the sort button; and the merge button's red dot. A cell
// the grid makes grows in, one after another; a cell used again shows at once. The material row is dealt an entry at
// a time.
class PanelListEquipments : public Component {
public:
    static constexpr char kMaterialTemplate[] = "Prefabs/UI/Equipment/EquipmentMaterial";
    static constexpr float kGrowSeconds = 0.05f;
    static constexpr float kGrowStagger = 0.025f;
    static constexpr float kMaterialInterval = 0.05f;

    Ref<UiList> m_List;
    Ref<UIEquipment> uIEquipment;
    Ref<UiLabel> txtSort;
    Ref<EquipmentHelper> equipmentHelper;
    Ref<Node> btnMerge;
    Ref<Node> listMaterialHolder;
    Prefab<EquipmentMaterial> prefab_Material;
    // The entries of the material row, in the order of materialOrder.
    std::vector<Ref<EquipmentMaterial>> m_Materials;
    EquipmentSortType _sortType = EquipmentSortType::ERarity;
    static constexpr std::array<const char*, 6> materialOrder = {"weapon", "armor",  "helmet",
                                                                 "belt",   "gloves", "boots"};

    // The list and the material row, each begun afresh.
    void UpdateUI();
    void LoadEquipmentList();
    void LoadMaterialList();
    void ClickSort();
    void UpdateSortBtn();
    bool UpdateFuseStatus();
    void UpdateEquipmentItem(const std::string& uid);
    void AddMaterial(const std::string& slotName, int count);
    void ClickMaterial(EquipmentMaterial& material);
    void ResetEquipmentList();
    void ReloadLayout();
    // The items on show, merge materials last.
    const std::vector<Shared<EquipmentModel>>& Shown() const { return m_Shown; }

    void Fill(Node& cell, int index);

private:
    Routine LoadMaterialCo();
    void GrowIn(Node& cell);

    std::vector<Shared<EquipmentModel>> m_Shown;
    int m_FirstMaterial = 0;
    // The cells the grid has made so far: each grows in once, when it is first filled.
    std::vector<Ref<Node>> m_Cells;
    // When, on the game clock, the next new cell may begin to grow.
    float m_NextGrowIn = 0;
    RoutineHandle m_MaterialLoad;
};
