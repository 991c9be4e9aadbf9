#pragma once

#include <string>
#include <vector>

#include "engine/core/shared.h"
#include "engine/reflect/fields.h"

namespace HeroConstant {
// The element that stands in for any other.
inline constexpr int HERO_ELEMENT_RAINBOW = 1000;
}  // namespace HeroConstant

struct HeroUniquePerk {
    std::string skill_name;          // a PerkType name, or empty
    std::vector<int> evolve_levels;  // the skill gains a level at each of these stages

    GV_FIELDS(skill_name, evolve_levels);
};

struct HeroLevelBonusStat {
    int level = 0;          // holds from this hero level on
    std::string stat_Type;  // an ItemStatType name
    float stat_Value = 0;
    int allHero = 0;  // above 0: every hero gets it

    GV_FIELDS(level, stat_Type, stat_Value, allHero);
};

struct EvolveBonusStat {
    std::string stat_Type;  // an EquipmentPerk name for an ability, else an ItemStatType name
    float stat_Value = 0;
    int is_ability = 0;
    int ignore_des = 0;  // above 0: the screens do not mention it

    GV_FIELDS(stat_Type, stat_Value, is_ability, ignore_des);
};

struct HeroEvolveBonusStat {
    std::vector<EvolveBonusStat> stats;
    int allHero = 0;
    int empty_level = 0;  // above 0: a stage that gives nothing

    GV_FIELDS(stats, allHero, empty_level);
};

struct DBHeroData {
    int available = 1;  // above 0: random shard rolls can give this hero
    std::vector<HeroLevelBonusStat> level_stat_bonus;
    std::vector<HeroEvolveBonusStat> evolve_stat_bonus;  // the first entry is stage 1
    int unlock_shard = 0;
    std::vector<int> evolve_shard;
    int special = 0;
    int can_be_hired = 0;
    std::string hire_offer_asset;
    int unlock_ad_level = 0;  // the account level from which an ad may offer this hero; never below 1

    GV_FIELDS(available, level_stat_bonus, evolve_stat_bonus, unlock_shard, evolve_shard, special, can_be_hired,
              hire_offer_asset, unlock_ad_level);
};

// One hero, at level 1 and with nothing on.
struct DBHeroConfig {
    int id = 0;
    int hero_class = 0;  // a HeroClass number
    int element_type = 0;
    std::string hero_name;
    std::string hero_name_code;
    std::string desc;
    float base_dmg = 0;
    float base_hp = 0;
    float crit_dmg = 0;
    float crit_chance = 0;
    float base_move_speed = 0;
    int version = 0;
    int heroId = 0;
    std::string passive_desc;
    int rarity = 0;
    int base_state = 0;
    std::string weapon_type;  // a WeaponType name: what the hero holds while the weapon slot is empty
    Shared<HeroUniquePerk> perk;
    Shared<DBHeroData> data;

    GV_FIELDS(id, hero_class, element_type, hero_name, hero_name_code, desc, base_dmg, base_hp, crit_dmg, crit_chance,
              base_move_speed, version, heroId, passive_desc, rarity, base_state, weapon_type, perk, data);

    std::string getId() const { return hero_name_code; }
};
