/*
 * Fills the two gear sections and the material row by routines that spread the work over frames. A
 * list load sorts the gear, splits it by m_IsMergeMaterial and starts one FillCo for each section,
 * which takes its cells from CellAt; the material row is torn down and dealt anew by
 * LoadMaterialCo. The cell vectors are shared by every fill, including one still running when the
 * next begins, so a fill looks at them afresh at each step. Each fill that reaches its end asks
 * the owning screen for a new layout.
 */
#include "loadout/equipment/panel_list_equipments.h"

#include <fmt/format.h>

#include "data/catalogue/equipment/player_equipment.h"
#include "data/save/db_user_property.h"
#include "data/save/game_data.h"
#include "engine/async/waits.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_label.h"
#include "foundation/popups/popup_tooltip.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/collections.h"
#include "foundation/util/materials.h"
#include "foundation/util/scene_utils.h"
#include "loadout/equipment/equipment_helper.h"
#include "loadout/equipment/equipment_material.h"
#include "loadout/equipment/ui_equipment.h"
#include "rewards/slots/basic_slot_item.h"
#include "rules/equipment/merge_requirement.h"
#include "rules/heroes/hero_gear.h"

void PanelListEquipments::UpdateUI() {
    StopAllRoutines();
    m_ListLoad = StartRoutine(LoadEquipmentListCo());
    m_MaterialLoad = StartRoutine(LoadMaterialCo());
}

void PanelListEquipments::LoadEquipmentList() {
    StopRoutine(m_ListLoad);
    m_ListLoad = StartRoutine(LoadEquipmentListCo());
}

Routine PanelListEquipments::LoadEquipmentListCo() {
    std::vector<Shared<EquipmentModel>> items = HeroUtils::GetListEquipments();
    // Empty entries go first, since the comparison and the split below both dereference the items.
    std::erase(items, nullptr);
    const EquipmentSortType order = _sortType;
    // The sort is stable: items that compare equal keep the order in which GetListEquipments gave
    // them.
    StableSort(items, [order](const Shared<EquipmentModel>& a, const Shared<EquipmentModel>& b) {
        return a->CompareTo(order, *b) < 0;
    });
    std::vector<Shared<EquipmentModel>> ordinary, merging;
    for (const Shared<EquipmentModel>& item : items) (item->m_IsMergeMaterial ? merging : ordinary).push_back(item);
    // Until this wait is over no fill has started, so a further load asked for in the same frame
    // stops this one and only the last goes on to fill.
    co_await EndOfFrame();
    if (mergingMaterialsTitle) mergingMaterialsTitle->SetActive(!merging.empty());
    // Neither fill is kept: the next load leaves a fill under way to its end.
    StartRoutine(FillCo(std::move(ordinary), listEquipmentItems, listEquipmentItemHolder, false));
    StartRoutine(FillCo(std::move(merging), listMergingMaterials, listMergingMaterialsHolder, true));
}

Routine PanelListEquipments::FillCo(std::vector<Shared<EquipmentModel>> items, std::vector<Ref<BasicSlotItem>>& cells,
                                    Ref<Node> holder, bool mergingMaterials) {
    // The count covers both the items and the leftover cells: with 5 items and 8 cells the loop
    // runs to 8, binding cells 0 to 4 and hiding 5 to 7.
    const size_t count = std::max(items.size(), cells.size());
    for (size_t index = 0; index < count; ++index) {
        if (index >= items.size()) {
            // The size is tested again because ResetEquipmentList can empty the vector while this
            // fill waits between two new cells.
            if (index < cells.size() && cells[index]) cells[index]->GetNode().SetActive(false);
            continue;
        }
        // Tested on each turn, as the holder may be destroyed during a wait.
        if (!holder) co_return;
        const auto [cell, made] = CellAt(cells, index, *holder);
        if (!cell) co_return;
        items[index]->Normalize();
        Node& node = cell->GetNode();
        node.SetName(fmt::format("{}_{}", mergingMaterials ? "MergingMaterial" : "EquipmentItem", index));
        cell->SetEquipmentModel(items[index], true);
        // A cell used again still carries its earlier handler, so it is cleared first; merge
        // materials then stay without one.
        cell->ActionClickEquipment = {};
        if (!mergingMaterials)
            cell->ActionClickEquipment = Bind(this, [this](const Shared<EquipmentModel>& item) {
                if (equipmentHelper) equipmentHelper->ClickEquipment(item, false);
            });
        // An earlier fill may have left this cell growing. Its tween must end before the scale is
        // set, or it would go on writing over it.
        Tweens::Kill(node);
        if (!made) {
            node.SetLocalScale({1, 1});
            continue;
        }
        node.SetLocalScale({0, 0});
        Tweens::Scale(node, 1, kGrowSeconds);
        // Only new cells wait, so 40 of them take about a second to appear, while a section made
        // up of used cells is bound without a pause.
        co_await Seconds(kGrowStagger);
    }
    ReloadLayout();
}

std::pair<BasicSlotItem*, bool> PanelListEquipments::CellAt(std::vector<Ref<BasicSlotItem>>& cells, size_t index,
                                                            Node& holder) {
    if (index < cells.size() && cells[index]) {
        Node& node = cells[index]->GetNode();
        node.SetActive(true);
        if (node.Parent() != &holder) node.SetParent(&holder, Node::Keep::Local);
        return {cells[index].Get(), false};
    }
    // Without a prefab there is no cell to give, and the null tells FillCo to stop.
    if (!prefab_SlotItem) return {nullptr, false};
    BasicSlotItem& made = prefab_SlotItem.Instantiate({.parent = &holder});
    if (index < cells.size()) {
        cells[index] = made;
        // A replacement goes back to the place of the destroyed cell, so that the order on screen
        // still follows the vector.
        made.GetNode().SetSiblingIndex(static_cast<int>(index));
    } else {
        cells.emplace_back(made);
    }
    return {&made, true};
}

void PanelListEquipments::LoadMaterialList() {
    StopRoutine(m_MaterialLoad);
    m_MaterialLoad = StartRoutine(LoadMaterialCo());
}

Routine PanelListEquipments::LoadMaterialCo() {
    // The old entries go before the wait, so the row is empty at once and a load stopped halfway
    // leaves nothing that the next one would double.
    if (listMaterialHolder) listMaterialHolder->DestroyChildren();
    m_Materials.clear();
    co_await EndOfFrame();
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data || gameData->data->material.empty()) {
        ReloadLayout();
        co_return;
    }
    co_await Seconds(kMaterialInterval);
    // One pause comes before the first entry and one after each, so with all six kinds held the
    // last layout follows after about 7 x 0.05 = 0.35 seconds. Kinds with a count below 1 take
    // neither an entry nor a pause.
    for (const char* slotName : materialOrder) {
        const int count = MyUtils::GetMaterial(*gameData, slotName);
        if (count < 1) continue;
        AddMaterial(slotName, count);
        co_await Seconds(kMaterialInterval);
    }
    ReloadLayout();
}

void PanelListEquipments::AddMaterial(const std::string& slotName, int count) {
    if (!listMaterialHolder || !prefab_Material) return;
    EquipmentMaterial& entry = prefab_Material.Instantiate({.parent = &*listMaterialHolder});
    entry.GetNode().SetName("Material_" + slotName);
    entry.SetEquipmentNameCode(slotName);
    entry.SetValue(count);
    entry.ClickAction = Bind(this, &PanelListEquipments::ClickMaterial);
    m_Materials.emplace_back(entry);
}

void PanelListEquipments::ReloadLayout() {
    if (uIEquipment) uIEquipment->ReloadLayout();
}

void PanelListEquipments::ClickSort() {
    // The label is written while the old order still stands, because UpdateSortBtn names another
    // order than the current one. Swapping the two steps would put the label out of step with the
    // list.
    UpdateSortBtn();
    // An order the scene set outside the three keeps its label and itself.
    const int current = static_cast<int>(_sortType);
    // The three values go round in a ring: 0 to 1, 1 to 2, and 2 back to 0 by (2 + 1) % 3.
    if (current >= 0 && current <= 2) _sortType = static_cast<EquipmentSortType>((current + 1) % 3);
    LoadEquipmentList();
}

// Each case writes the name of a different order, ERarity giving "By Slot" for instance, so this
// belongs before the order moves on.
void PanelListEquipments::UpdateSortBtn() {
    if (!txtSort) return;
    switch (_sortType) {
        case EquipmentSortType::ERarity:
            txtSort->SetText(LanguageUtils::GetLocalizeString("by_slot", "By Slot", LanguageCategory::Equipment));
            break;
        case EquipmentSortType::ESlot:
            txtSort->SetText(LanguageUtils::GetLocalizeString("by_level", "By Level", LanguageCategory::Equipment));
            break;
        case EquipmentSortType::ELevel:
            txtSort->SetText(LanguageUtils::GetLocalizeString("by_rarity", "By Rarity", LanguageCategory::Equipment));
            break;
    }
}

bool PanelListEquipments::UpdateFuseStatus() {
    const bool canFuse = EquipmentUtils::CheckCanFuse();
    MyUtils::ShowNoticeOnObject(btnMerge, canFuse);
    return canFuse;
}

void PanelListEquipments::UpdateEquipmentItem(const std::string& uid) {
    for (const Ref<BasicSlotItem>& cell : listEquipmentItems) {
        // A hidden cell keeps the item it last showed, so only active cells may match the uid.
        if (!cell || !cell->GetNode().IsActiveSelf() || cell->equipmentModel->m_Uid != uid) continue;
        // An item no longer in the save leaves its cell as it was; taking it off the list needs a
        // full load.
        if (Shared<EquipmentModel> saved = DBHelper::GetPlayerEquipmentItemByUid(uid)) {
            saved->Normalize();
            cell->SetEquipmentModel(saved, true);
        }
        return;
    }
}

void PanelListEquipments::ClickMaterial(EquipmentMaterial& material) {
    PopupTooltip::getInstance().ShowInfo(material.GetInfo(), material.GetNode());
}

void PanelListEquipments::ResetEquipmentList() {
    for (const Ref<Node>& holder : {listEquipmentItemHolder, listMergingMaterialsHolder})
        if (holder) holder->DestroyChildren();
    // The refs are dropped along with the nodes, so the next load finds no cells to use again and
    // makes each one anew.
    listEquipmentItems.clear();
    listMergingMaterials.clear();
}
