#pragma once

#include "data/catalogue/equipment/equipment_perk_model.h"
#include "data/catalogue/equipment/item_order.h"
#include "data/catalogue/equipment/stat_value.h"
#include "data/enums/equipment_type.h"

// One item as the rules and screens see it: owned, on show or previewed. Changing it changes no stored row.
struct EquipmentModel {
    std::string m_NameCode;
    std::string m_Uid;  // empty for an item that is only shown
    std::string m_PlayerUid;
    int special = 0;
    int m_Level = 0;
    int m_Rarity = 0;  // an ItemRarity number
    bool m_OnNew = false;
    bool m_IsMergeMaterial = false;  // set by Normalize
    EquipmentType m_Type{};
    std::string main_stat;      // "atk" or "hp"
    float main_stat_value = 0;  // the last result of CalcMainStat
    bool m_CanMerge = false;    // a mark for the screens
    Shared<StatValue> m_Stats;  // the catalogue's own
    Shared<ListEquipmentPerkModel> m_ListPerks;

    // 0 when the type has no formula. A broken formula throws.
    float CalcMainStat();
    // A merge material has no level, is never special, and knows only the main rarities.
    void Normalize();
    // A normalised copy.
    Shared<EquipmentModel> Clone() const;

    const Shared<StatValue>& FindStats() const { return m_Stats; }
    std::string GetTypeString() const { return EnumName(m_Type); }
    int GetSlotOrder() const;

    // Negative when this item comes first.
    int CompareTo(EquipmentSortType sortType, const EquipmentModel& other) const;
    int CompareTo(const EquipmentModel& other, const MergeCounts& countItem) const;
};
