/*
 * Turns the level, evolution and promotion tables into lists of stats and perks for one hero.
 * Level and evolve bonuses come from one walk over the stored rows of the owned heroes, where a
 * bonus counts if it belongs to the hero asked about or is marked for all. Promotions start from
 * the level of the model passed in, then add the shared ones of the other unlocked heroes. Nothing
 * is merged, so one stat type can appear several times in a list and the receiver has to sum them.
 */
#include "data/catalogue/heroes/hero_bonuses.h"

#include "data/catalogue/catalogue_query.h"
#include "data/catalogue/heroes/heroes.h"

using namespace Catalogue;

namespace {

// Calls `visit(row, data)` for each owned hero that the catalogue gives bonuses.
template <class Visit>
void ForEachOwnedHero(Visit visit) {
    for (const auto& owned : DBHelper::GetListPlayerHeros()) {
        const auto config = DBHelper::GetHeroConfigByNameCode(owned->hero_name_code);
        if (config && config->data) visit(*owned, *config->data);
    }
}

// For an ability, stat_Type is the name of a perk and goes through as text; otherwise it names an
// ItemStatType.
void AddEvolveStage(const HeroEvolveBonusStat& stage, HeroEvolveBonuses& bonuses) {
    for (const EvolveBonusStat& bonus : stage.stats) {
        if (bonus.is_ability > 0) {
            bonuses.perks.push_back(ShareCopy(EquipmentPerkModel{bonus.stat_Type, bonus.stat_Value}));
        } else {
            bonuses.stats.push_back({Named<ItemStatType>(bonus.stat_Type), bonus.stat_Value});
        }
    }
}

void AddPromoStats(const std::vector<Shared<DBHeroPromo>>& promos, std::vector<EquipmentStat>& stats) {
    for (const auto& promo : promos)
        if (const auto stat = DBHelper::GetEquipmentStatFromDB(promo->stat)) stats.push_back(*stat);
}

}  // namespace

namespace DBHelper {

// One row holds the whole gain over the base stats, not one level's step: StartFromBase adds a
// single row, the one numbered a level below the hero's.
Shared<DBHeroUpgrade> GetHeroUpgradeAt(int level) {
    return FirstWith(&DBHeroUpgrade::level, level);
}

std::vector<EquipmentStat> GetHeroLevelBonusStat(std::string_view heroNameCode) {
    std::vector<EquipmentStat> stats;
    ForEachOwnedHero([&](const DBPlayerHero& owned, const DBHeroData& data) {
        // A bonus that is both the hero's own and for all still passes this test once, so it is
        // not counted twice.
        for (const HeroLevelBonusStat& bonus : data.level_stat_bonus)
            if (owned.level >= bonus.level && (bonus.allHero > 0 || owned.hero_name_code == heroNameCode))
                stats.push_back({Named<ItemStatType>(bonus.stat_Type), bonus.stat_Value});
    });
    return stats;
}

HeroEvolveBonuses GetHeroEvolveBonusStat(std::string_view heroNameCode) {
    HeroEvolveBonuses bonuses;
    ForEachOwnedHero([&](const DBPlayerHero& owned, const DBHeroData& data) {
        // Stages count from 0, so a hero at evolve 2 gives stages 0 and 1. The second bound covers
        // a catalogue that lists fewer stages than the hero has reached.
        for (int i = 0; i < owned.evolve && i < std::ssize(data.evolve_stat_bonus); ++i) {
            const HeroEvolveBonusStat& stage = data.evolve_stat_bonus[i];
            if (stage.empty_level <= 0 && (stage.allHero > 0 || owned.hero_name_code == heroNameCode))
                AddEvolveStage(stage, bonuses);
        }
    });
    return bonuses;
}

std::vector<Shared<DBHeroPromo>> GetListHeroPromos(std::string_view heroNameCode) {
    return AllWith(&DBHeroPromo::name_code, heroNameCode);
}

Shared<DBHeroPromo> GetHeroPromoAt(std::string_view heroNameCode, int level) {
    return GetFirstWhere<DBHeroPromo>(
        [&](const DBHeroPromo& promo) { return promo.name_code == heroNameCode && promo.level == level; });
}

// The bound is strict: at level 5 a hero has the promotions of levels 1 to 4, and at level 1 none
// numbered 1 or above.
std::vector<Shared<DBHeroPromo>> GetHeroPromoWithinLevel(std::string_view heroNameCode, int level) {
    return GetListWhere<DBHeroPromo>(
        [&](const DBHeroPromo& promo) { return promo.name_code == heroNameCode && promo.level < level; });
}

std::vector<Shared<DBHeroPromo>> GetHeroPromoForAllWithinLevel(std::string_view heroNameCode, int level) {
    auto promos = GetHeroPromoWithinLevel(heroNameCode, level);
    std::erase_if(promos, [](const auto& promo) { return promo->all_hero != 1; });
    return promos;
}

std::vector<EquipmentStat> GetHeroPromoStat(const HeroModel& hero) {
    std::vector<EquipmentStat> stats;
    AddPromoStats(GetHeroPromoWithinLevel(hero.m_NameCode, hero.m_Level), stats);
    // The hero itself is passed over because its shared promotions already came in with its own.
    for (const auto& other : GetListUnlockedHero())
        if (other->m_NameCode != hero.m_NameCode)
            AddPromoStats(GetHeroPromoForAllWithinLevel(other->m_NameCode, other->m_Level), stats);
    return stats;
}

}  // namespace DBHelper
