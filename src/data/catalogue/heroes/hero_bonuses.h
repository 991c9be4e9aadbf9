#pragma once

#include <string_view>
#include <vector>

#include "data/catalogue/equipment/equipment_perk_model.h"
#include "data/catalogue/equipment/equipment_stat.h"
#include "data/catalogue/heroes/db_hero_promo.h"
#include "data/catalogue/heroes/db_hero_upgrade.h"

struct HeroModel;

struct HeroEvolveBonuses {
    std::vector<EquipmentStat> stats;
    std::vector<Shared<EquipmentPerkModel>> perks;
};

// What levels, evolutions and promotions give a hero. Every owned hero contributes the bonuses that it has reached
// and that are marked for all heroes, so raising one can strengthen the whole roster.
namespace DBHelper {

Shared<DBHeroUpgrade> GetHeroUpgradeAt(int level);

// Both go by the stored level and stage of the owned heroes, not by any model's.
std::vector<EquipmentStat> GetHeroLevelBonusStat(std::string_view heroNameCode);
HeroEvolveBonuses GetHeroEvolveBonusStat(std::string_view heroNameCode);

std::vector<Shared<DBHeroPromo>> GetListHeroPromos(std::string_view heroNameCode);
Shared<DBHeroPromo> GetHeroPromoAt(std::string_view heroNameCode, int level);
// The promotions that a hero of this level has reached.
std::vector<Shared<DBHeroPromo>> GetHeroPromoWithinLevel(std::string_view heroNameCode, int level);
std::vector<Shared<DBHeroPromo>> GetHeroPromoForAllWithinLevel(std::string_view heroNameCode, int level);
std::vector<EquipmentStat> GetHeroPromoStat(const HeroModel& hero);

}  // namespace DBHelper
