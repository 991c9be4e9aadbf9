#pragma once

#include <array>
#include <vector>

#include "data/catalogue/equipment/equipment_model.h"
#include "engine/async/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/prefab.h"

class BasicSlotItem;
class EquipmentHelper;
class EquipmentMaterial;
class UIEquipment;
class UiLabel;

// The gear the loadout does not wear, in two sections: the items, which open their close-up, and below them the merge
// materials, which do nothing on a tap. Each section keeps its cells and uses cell i again for item i on every load,
// hiding those past the end; a cell made anew grows in, one after another, and one used again shows at once. Beside
// them: the row of upgrade materials held, dealt an entry at a time, the sort button and the merge button's red dot.
class PanelListEquipments : public Component {
public:
    static constexpr char kMaterialTemplate[] = "Prefabs/UI/Equipment/EquipmentMaterial";
    static constexpr char kSlotTemplate[] = "Prefabs/UI/Items/BasicSlotItem";
    static constexpr float kGrowSeconds = 0.05f;
    static constexpr float kGrowStagger = 0.025f;
    static constexpr float kMaterialInterval = 0.05f;

    Ref<Node> verticalParentList, listMaterial;
    Ref<Node> listEquipmentItemHolder, listMergingMaterialsHolder, listMaterialHolder;
    // The merge materials' heading, shown while the section has any.
    Ref<Node> mergingMaterialsTitle;
    Ref<UIEquipment> uIEquipment;
    Prefab<BasicSlotItem> prefab_SlotItem;
    Prefab<EquipmentMaterial> prefab_Material;
    Ref<UiLabel> txtSort;
    Ref<EquipmentHelper> equipmentHelper;
    std::vector<Ref<BasicSlotItem>> listEquipmentItems, listMergingMaterials;
    // The entries of the material row, in the order of materialOrder.
    std::vector<Ref<EquipmentMaterial>> m_Materials;
    EquipmentSortType _sortType = EquipmentSortType::ERarity;
    Ref<Node> btnMerge;
    static constexpr std::array<const char*, 6> materialOrder = {"weapon", "armor",  "helmet",
                                                                 "belt",   "gloves", "boots"};

    void Open() { SetActive(true); }
    void Hide() { SetActive(false); }
    // Stops whatever the panel has under way, then loads the list and the material row afresh.
    void UpdateUI();
    // Only the list's load begins again: fills already under way run to their end.
    void LoadEquipmentList();
    void LoadMaterialList();
    void ClickSort();
    void UpdateSortBtn();
    bool UpdateFuseStatus();
    // The item's cell among the items, bound again to the item as saved; merge materials are not looked at.
    void UpdateEquipmentItem(const std::string& uid);
    void AddMaterial(const std::string& slotName, int count);
    void ClickMaterial(EquipmentMaterial& material);
    void ResetEquipmentList();
    void ReloadLayout();

private:
    Routine LoadEquipmentListCo();
    // Cell i of `cells`, under `holder`, shows items[i]; the cells past the items hide.
    Routine FillCo(std::vector<Shared<EquipmentModel>> items, std::vector<Ref<BasicSlotItem>>& cells, Ref<Node> holder,
                   bool mergingMaterials);
    // Cell i as it stands, or one made for it (in its place when the scene destroyed it); true for a new one.
    std::pair<BasicSlotItem*, bool> CellAt(std::vector<Ref<BasicSlotItem>>& cells, size_t index, Node& holder);
    Routine LoadMaterialCo();

    RoutineHandle m_ListLoad, m_MaterialLoad;
};
