#pragma once

#include "data/catalogue/equipment/equipment_perk_model.h"
#include "data/catalogue/equipment/item_order.h"
#include "data/enums/equipment_type.h"
#include "data/enums/perk_type.h"

// One stone as the rules and screens see it. It grants the perk of every step up to its rarity.
struct AlchemyStoneModel {
    std::string m_Uid;
    std::string m_PlayerUid;
    std::string m_NameCode;
    int m_Rarity = 0;  // an ItemRarity number
    bool m_OnNew = false;
    AlchemySlotType m_Type = AlchemySlotType::ATK_Slot_1;  // set by the screens
    EquipmentType m_EquipType{};
    PerkType m_PerkName{};  // the perk that it strengthens
    int type = 0;           // as in the catalogue
    Shared<ListEquipmentPerkModel> m_ListPerks;

    void Normalize();
    Shared<AlchemyStoneModel> Clone() const;

    // Negative when this stone comes first.
    int CompareTo(EquipmentSortType sortType, const AlchemyStoneModel& other) const;
    int CompareTo(const AlchemyStoneModel& other, const MergeCounts& countItem) const;
};
