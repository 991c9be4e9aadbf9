#pragma once

#include <optional>
#include <vector>

#include "data/catalogue/equipment/item_support_data.h"
#include "data/enums/equipment_type.h"
#include "data/enums/hero_class.h"
#include "data/enums/item_rarity.h"
#include "data/enums/item_stat_type.h"
#include "engine/core/shared.h"

struct GearStatSupport {
    BaseStat m_SupportType = BaseStat::HP;
    float m_SupportValue = 0;
};

// Gear described by hand instead of by the catalogue: one main stat that grows with its level, and fixed lesser ones.
struct GearModel {
    std::string m_PlayerGearUId;
    HeroClass m_HeroClass = HeroClass::Tanker;
    int m_Level = 0;
    std::string m_Name;
    std::string m_NameCode;
    int m_GearConfigId = 0;
    float m_BasePower = 0;
    ItemRarity m_Rarity = ItemRarity::Common;
    int m_SubRarity = 0;
    GearType m_GearType = GearType::Weapon;
    std::optional<GearStatSupport> m_MainStatSupport;
    std::vector<GearStatSupport> m_OthersStatSupport;

    void Normalize();
    Shared<GearModel> Clone() const;

    float CalcPower() const;
    float calcSupportValue(float baseStat) const;
    float calcMainSupportValue() const;
    // Before scaling by level; 0 for a stat that the gear lacks.
    float GetSupportValueByType(BaseStat type) const;
    // The stat rows of a screen, marked better or worse when there is gear to compare with.
    std::vector<ItemSupportData> getListSupportData(const GearModel* compareTo = nullptr) const;
};
