/*
 * Keeps a stone's rarity from being negative, copies stones and orders them for lists and merging.
 */
#include "data/catalogue/alchemy/alchemy_stone_model.h"

#include <algorithm>

void AlchemyStoneModel::Normalize() {
    m_Rarity = std::max(m_Rarity, 0);
}

Shared<AlchemyStoneModel> AlchemyStoneModel::Clone() const {
    auto copy = ShareCopy(*this);
    copy->Normalize();
    return copy;
}

int AlchemyStoneModel::CompareTo(EquipmentSortType sortType, const AlchemyStoneModel& other) const {
    const bool bySlot = sortType == EquipmentSortType::ESlot;
    if (bySlot && m_EquipType != other.m_EquipType) return ItemOrder::Ascending(m_EquipType, other.m_EquipType);
    // By slot, equal equipment types fall back to the higher rarity first; by rarity, only rarity
    // counts. Every other sort type calls the stones equal.
    return bySlot || sortType == EquipmentSortType::ERarity ? ItemOrder::Descending(m_Rarity, other.m_Rarity) : 0;
}

int AlchemyStoneModel::CompareTo(const AlchemyStoneModel& other, const MergeCounts& countItem) const {
    return ItemOrder::ForMerging(*this, other, countItem);
}
