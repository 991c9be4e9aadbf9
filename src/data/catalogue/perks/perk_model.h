#pragma once

#include <string>
#include <vector>

#include "data/catalogue/perks/active_perk_stat.h"
#include "data/enums/perk_type.h"
#include "engine/core/shared.h"
#include "engine/reflect/ordered_map.h"

struct PassivePerkStat {
    PerkStatSupport m_SupportType = PerkStatSupport::bonus_exp;
    std::vector<float> m_ListSupportValue;  // the first is level 1

    GV_FIELDS(m_SupportType, m_ListSupportValue);
};

// The levels of a passive perk or a supply.
struct PerkStatSupportModel {
    int totalLevel = 5;
    std::vector<PassivePerkStat> m_Stats;

    GV_FIELDS(totalLevel, m_Stats);
};

// Anything that the hero can gain in a run. The run's catalogue holds one at level 0, and each owner a clone.
struct PerkModel {
    std::string m_NameCode;  // the key of its texts, picture and chance row
    PerkType m_PerkName{};   // its identity
    PerkCategory m_Category = PerkCategory::Weapon;
    std::vector<ActivePerkStat> m_ActivePerkStats;  // the first is level 1
    Shared<PerkStatSupportModel> m_PassivePerkStats;
    std::vector<PerkType> m_PerkCondition;  // not empty for an evolution
    std::vector<PerkType> m_ListUpgrade;    // the evolutions that it leads to
    int currentStacking = 0;                // the level owned
    int priority = 0;                       // among evolutions that are ready together
    int world_unlock = 0;
    bool m_IsFromEquipment = false;
    bool m_IsHeroUnique = false;
    float m_DetectRange = 8;
    OrderedMap<std::string, float> m_Data;  // the skill's own parameters
    std::string m_TrackId;

    GV_FIELDS(m_NameCode, m_PerkName, m_Category, m_ActivePerkStats, m_PassivePerkStats, m_PerkCondition, m_ListUpgrade,
              currentStacking, priority, world_unlock, m_IsFromEquipment, m_IsHeroUnique, m_DetectRange, m_Data,
              m_TrackId);

    Shared<PerkModel> Clone() const { return ShareCopy(*this); }
    // Its weight in a world's draws; 0 without a chance row.
    int GetPerkChance(int worldId) const;
    // Supplies go to the hero in play, not to the whole party.
    static bool IsOnlyForCurrentHero(PerkType perk) { return perk >= PerkType::Gold && perk <= PerkType::Gold2000; }
};
