#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/catalogue/perks/active_perk_stat.h"
#include "engine/core/shared.h"
#include "engine/reflect/ordered_map.h"

struct PassiveStatDetail {
    std::string passive_stat;           // a PerkStatSupport name
    std::vector<float> passive_values;  // one for each level

    GV_FIELDS(passive_stat, passive_values);
};

struct PassiveStatData {
    std::optional<std::vector<PassiveStatDetail>> stats;

    GV_FIELDS(stats);
};

struct PerkData {
    int equipment = 0;  // above 0: it comes with gear
    int hero = 0;       // above 0: it is a hero's own
    float detect_range = 0;
    int priority = 0;
    OrderedMap<std::string, float> additionalData;

    GV_FIELDS(equipment, hero, detect_range, priority, additionalData);
};

// One weapon, skill, passive or supply that a run can give.
struct DBPerk {
    int id = 0;
    int version = 0;
    std::string name;
    std::string name_code;  // a PerkType name
    std::string category;   // a PerkCategory name
    Shared<ActivePerkStat> active_lv1, active_lv2, active_lv3, active_lv4, active_lv5;
    std::string passive_stats;
    Shared<PassiveStatData> passive_level_values;
    std::string perk_cond;     // the perks that this evolution needs, between commas
    std::string upgrade_info;  // the evolutions that this perk leads to
    int act_unlock = 0;        // the world from which runs offer it
    Shared<PerkData> data;

    GV_FIELDS(id, version, name, name_code, category, active_lv1, active_lv2, active_lv3, active_lv4, active_lv5,
              passive_stats, passive_level_values, perk_cond, upgrade_info, act_unlock, data);

    std::string getId() const { return name_code; }
};

// How often a perk is drawn.
struct DBPerkChance {
    int id = 0;
    int version = 0;
    std::string perk;
    std::string tag;
    int tag_weight = 0;
    OrderedMap<std::string, int> data;  // weights by world number; "0" serves the worlds not listed

    GV_FIELDS(id, version, perk, tag, tag_weight, data);

    std::string getId() const { return perk; }
};
