#include "loadout/equipment/panel_list_equipments.h"

#include "data/catalogue/equipment/player_equipment.h"
#include "data/save/db_user_property.h"
#include "data/save/game_data.h"
#include "engine/async/waits.h"
#include "engine/time/time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_list.h"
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
    LoadEquipmentList();
    m_MaterialLoad = StartRoutine(LoadMaterialCo());
}

// Every reload sorts and hands the count to the grid, which draws only the cells in view.
void PanelListEquipments::LoadEquipmentList() {
    std::vector<Shared<EquipmentModel>> items = HeroUtils::GetListEquipments();
    std::erase(items, nullptr);
    const EquipmentSortType order = _sortType;
    StableSort(items, [order](const Shared<EquipmentModel>& a, const Shared<EquipmentModel>& b) {
        return a->CompareTo(order, *b) < 0;
    });
    m_Shown.clear();
    m_Shown.reserve(items.size());
    for (const Shared<EquipmentModel>& item : items)
        if (!item->m_IsMergeMaterial) m_Shown.push_back(item);
    m_FirstMaterial = static_cast<int>(m_Shown.size());
    for (const Shared<EquipmentModel>& item : items)
        if (item->m_IsMergeMaterial) m_Shown.push_back(item);
    if (m_List) m_List->SetCount(static_cast<int>(m_Shown.size()));
}

void PanelListEquipments::Fill(Node& cell, int index) {
    const Ref<BasicSlotItem> slot = cell.GetInChildren<BasicSlotItem>(Inactive::Include);
    if (!slot || index < 0 || index >= static_cast<int>(m_Shown.size())) return;
    const bool material = index >= m_FirstMaterial;
    cell.SetName((material ? "MergingMaterial_" : "EquipmentItem_") +
                 std::to_string(material ? index - m_FirstMaterial : index));
    GrowIn(cell);
    slot->SetEquipmentModel(m_Shown[index], true);
    slot->ActionClickEquipment = {};
    if (!material)
        slot->ActionClickEquipment = Bind(this, [this](const Shared<EquipmentModel>& item) {
            if (equipmentHelper) equipmentHelper->ClickEquipment(item, false);
        });
}

void PanelListEquipments::GrowIn(Node& cell) {
    if (std::ranges::find(m_Cells, Ref<Node>(cell)) != m_Cells.end()) {
        Tweens::Kill(cell);
        cell.SetLocalScale({1, 1});
        return;
    }
    std::erase_if(m_Cells, [](const Ref<Node>& known) { return !known; });
    m_Cells.emplace_back(cell);
    const float delay = std::max(0.0f, m_NextGrowIn - Time::Now());
    m_NextGrowIn = Time::Now() + delay + kGrowStagger;
    cell.SetLocalScale({0, 0});
    Tweens::Scale(cell, 1, kGrowSeconds).SetDelay(delay);
}

void PanelListEquipments::LoadMaterialList() {
    StopRoutine(m_MaterialLoad);
    m_MaterialLoad = StartRoutine(LoadMaterialCo());
}

Routine PanelListEquipments::LoadMaterialCo() {
    if (listMaterialHolder) listMaterialHolder->DestroyChildren();
    m_Materials.clear();
    co_await EndOfFrame();
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data || gameData->data->material.empty()) {
        ReloadLayout();
        co_return;
    }
    co_await Seconds(kMaterialInterval);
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
    UpdateSortBtn();
    _sortType = static_cast<EquipmentSortType>((static_cast<int>(_sortType) + 1) % 3);
    LoadEquipmentList();
}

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
    for (int i = 0; i < m_FirstMaterial; ++i) {
        if (m_Shown[i]->m_Uid != uid) continue;
        if (Shared<EquipmentModel> saved = DBHelper::GetPlayerEquipmentItemByUid(uid)) {
            saved->Normalize();
            m_Shown[i] = saved;
        }
        if (m_List) m_List->Refresh();
        return;
    }
}

void PanelListEquipments::ClickMaterial(EquipmentMaterial& material) {
    PopupTooltip::getInstance().ShowInfo(material.GetInfo(), material.GetNode());
}

void PanelListEquipments::ResetEquipmentList() {
    m_Shown.clear();
    m_FirstMaterial = 0;
    if (m_List) m_List->SetCount(0);
}
