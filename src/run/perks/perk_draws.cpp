// The run's draws of perks: the cards of the perk popups, the lucky wheels and the lists of the test popups.
#include "combat/hero/hero_controller.h"
#include "data/catalogue/perks/perk_model.h"
#include "foundation/util/collections.h"
#include "run/perks/perk_candidates.h"
#include "run/perks/perk_heroes.h"
#include "run/perks/perk_offers.h"
#include "run/perks/perk_rules.h"
#include "run/perks/perk_utils.h"
#include "run/state/game_data_manager.h"

namespace {

using PerkHeroes::LiveHero;

// Evolutions that share a requirement exclude each other: the higher priority wins, equals by a uniform draw.
PerkList ChooseExclusiveEvolutions(PerkList evolutions) {
    PerkList chosen;
    while (!evolutions.empty()) {
        // Sorting puts the highest priority in front, so the tied entries fill the first places:
        // priorities 2, 2, 1 give a tied count of 2 and a draw of index 0 or 1.
        std::ranges::sort(evolutions, std::ranges::greater(), &PerkModel::priority);
        const int top = evolutions.front()->priority;
        const auto tied = std::ranges::count(evolutions, top, &PerkModel::priority);
        const auto drawn = evolutions.at(Random::Range(0, static_cast<int>(tied)));
        chosen.push_back(drawn);
        // The drawn evolution goes even if it has no requirements, so the list shrinks on each
        // pass and the loop ends.
        std::erase_if(evolutions, [&](const auto& other) {
            return other == drawn || std::ranges::any_of(other->m_PerkCondition, [&](PerkType type) {
                       return std::ranges::find(drawn->m_PerkCondition, type) != drawn->m_PerkCondition.end();
                   });
        });
    }
    return chosen;
}

}  // namespace

PerkList GameDataManager::GetRandomPerkForLevelUp() {
    auto& run = getInstance();
    run.RefreshListPerks();
    HeroController* hero = LiveHero();
    // The slot limit belongs to the hero, so without one in play there is nothing to offer.
    return hero ? PerkOffers::DrawLevelUp(run, hero->m_SkillLimit) : PerkList();
}

PerkList GameDataManager::GetRandomPerkForLevelUp(int worldId, int count, const PerkList& excluded) {
    auto& run = getInstance();
    run.RefreshListPerks();
    // A reference to the run's own list: the removals below stay in it until the next refresh.
    PerkList& list = run.m_ListPerksForLevelUp;
    if (std::ssize(list) < count) list = run.m_ListAllPerksCanSelect;
    for (const auto& perk : excluded)
        std::erase_if(list, [&](const auto& entry) { return entry->m_NameCode == perk->m_NameCode; });
    return PerkUtils::RandomPerkByChance(list, worldId, count);
}

PerkList GameDataManager::GetRandomPerkList(int count) {
    PerkList perks = GetAllPerkCanSelect();
    MyUtils::MixRandom(perks);
    // Cutting a shuffled list draws without repeating an entry; 10 asked from 4 gives 4, a
    // negative count gives none.
    perks.resize(std::clamp(count, 0, static_cast<int>(perks.size())));
    return perks;
}

PerkList GameDataManager::GetAllPossiblePerk() {
    auto& run = getInstance();
    run.RefreshListPerks();
    HeroController* hero = LiveHero();
    return hero ? PerkOffers::AllPossible(run, hero->m_SkillLimit) : PerkList();
}

PerkList GameDataManager::GetAllWeaponPerk() {
    auto& run = getInstance();
    run.RefreshListPerks();
    if (!LiveHero()) return {};
    const auto current = std::ranges::find(run.m_ListPerks, PerkCategory::Weapon, &PerkModel::m_Category);
    PerkList weapons;
    // Searches the whole catalogue because the refreshed lists hold no weapon but the hero's own
    // once a hero is set.
    for (const auto& perk : run.m_ListAllPerks) {
        if (perk->m_Category != PerkCategory::Weapon || PerkRules::IsEvolution(*perk)) continue;
        if (current != run.m_ListPerks.end() && (*current)->m_PerkName == perk->m_PerkName) continue;
        weapons.push_back(perk);
    }
    return weapons;
}

PerkList GameDataManager::GetPerkForLuckyWheel() {
    auto& run = getInstance();
    run.RefreshListPerks();
    PerkCandidates candidates(run);
    candidates.KeepOwnedOnly();
    // Also fills evolutions, which are read below.
    candidates.RemoveSpent();
    PerkList wheel = candidates.actives;
    wheel.insert(wheel.end(), candidates.passives.begin(), candidates.passives.end());
    // A spin can grant several rewards, and taking an evolution uses up its active bases; two that
    // share one must not both be on the wheel.
    for (const auto& evolution : ChooseExclusiveEvolutions(candidates.evolutions)) wheel.push_back(evolution);
    return wheel;
}

// Nothing is refreshed here: the bags come from a catalogue loaded earlier, and a missing one
// gives a shorter list. An empty list leaves GetFiveResultGold without results.
PerkList GameDataManager::GetPerkForLuckyWheelGold() {
    const auto& catalogue = getInstance().m_ListAllPerks;
    PerkList wheel;
    for (const PerkType type : {PerkType::Gold100, PerkType::Gold1000})
        if (const auto perk = PerkRules::FindType(catalogue, type)) wheel.push_back(perk->Clone());
    return wheel;
}
