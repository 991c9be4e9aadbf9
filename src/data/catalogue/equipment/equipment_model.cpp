/*
 * Applies the item rules that reach outside the struct: the main stat comes from the catalogue's
 * formula, and the merge order from ItemOrder. Clone runs Normalize on its copy, so the copy can
 * differ from a source that was never normalised.
 */
#include "data/catalogue/equipment/equipment_model.h"

#include "data/catalogue/equipment/equipment.h"
#include "data/catalogue/equipment/merge_material.h"

float EquipmentModel::CalcMainStat() {
    const auto stat = DBHelper::CalcEquipmentMainStat(m_Type, m_Stats, static_cast<ItemRarity>(m_Rarity), m_Level);
    // Without a formula the caller gets 0, while main_stat_value keeps what it held before.
    if (stat) main_stat_value = *stat;
    return stat.value_or(0);
}

void EquipmentModel::Normalize() {
    // Runs before the cast below, so that MainRarity never sees a negative rarity.
    m_Rarity = std::max(m_Rarity, 0);
    m_IsMergeMaterial = EquipmentUtils::IsMergeMaterial(m_NameCode);
    if (!m_IsMergeMaterial) return;
    special = 0;
    m_Level = 0;
    m_Rarity = static_cast<int>(MainRarity(static_cast<ItemRarity>(m_Rarity)));
}

Shared<EquipmentModel> EquipmentModel::Clone() const {
    auto copy = ShareCopy(*this);
    copy->Normalize();
    return copy;
}

int EquipmentModel::GetSlotOrder() const {
    return m_Type == EquipmentType::weapon ? 1 : m_Type == EquipmentType::armor ? 2 : 3;
}

int EquipmentModel::CompareTo(EquipmentSortType sortType, const EquipmentModel& other) const {
    using namespace ItemOrder;
    switch (sortType) {
        case EquipmentSortType::ESlot:
            // Items of the same slot fall through and are ordered by rarity, the highest first.
            if (m_Type != other.m_Type) return Ascending(m_Type, other.m_Type);
            [[fallthrough]];
        case EquipmentSortType::ERarity:
            return Descending(m_Rarity, other.m_Rarity);
        case EquipmentSortType::ELevel:
            return Descending(m_Level, other.m_Level);
    }
    return 0;
}

int EquipmentModel::CompareTo(const EquipmentModel& other, const MergeCounts& countItem) const {
    return ItemOrder::ForMerging(*this, other, countItem);
}
