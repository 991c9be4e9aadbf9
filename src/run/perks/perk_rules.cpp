/*
 * Answers questions about single perks and perk lists by scanning them in order, and keeps no
 * state of its own. List lookups go through FindType, which hands back the shared perk itself, or
 * null when the type is absent. CountMetRequirements ties the helpers together: the catalogue
 * tells the category of each required type, and the category decides which owned list is searched
 * and what level is enough.
 */
#include "run/perks/perk_rules.h"

#include <algorithm>

#include "data/catalogue/perks/perk_model.h"

namespace PerkRules {

namespace {

// An active requirement counts from the level at which a skill can evolve, a passive one from the first.
constexpr int kEvolvingActiveLevel = 5;

// An owned entry with an empty name code counts as not owned, whatever its stack.
bool IsOwnedAtLeast(const PerkList& owned, PerkType type, int level) {
    const auto entry = FindType(owned, type);
    return entry && !entry->m_NameCode.empty() && entry->currentStacking >= level;
}

}  // namespace

bool IsActive(const PerkModel& perk) {
    return perk.m_Category == PerkCategory::Weapon || perk.m_Category == PerkCategory::ActiveSkill;
}

bool IsEvolution(const PerkModel& perk) {
    return !perk.m_PerkCondition.empty();
}

// A perk without level data has a highest stack of 0, so IsMaxed is true for it even at stack 0.
int HighestStack(const PerkModel& perk) {
    if (perk.m_Category == PerkCategory::PassiveSkill)
        return perk.m_PassivePerkStats ? perk.m_PassivePerkStats->totalLevel : 0;
    return static_cast<int>(perk.m_ActivePerkStats.size());
}

bool IsMaxed(const PerkModel& owned) {
    return owned.currentStacking >= HighestStack(owned);
}

Shared<PerkModel> FindType(const PerkList& list, PerkType type) {
    const auto found = std::ranges::find_if(list, [&](const auto& perk) { return perk && perk->m_PerkName == type; });
    return found == list.end() ? nullptr : *found;
}

bool Contains(const PerkList& list, PerkType type) {
    return static_cast<bool>(FindType(list, type));
}

void RemoveType(PerkList& list, PerkType type) {
    std::erase_if(list, [&](const auto& perk) { return perk->m_PerkName == type; });
}

int CountMetRequirements(const PerkModel& evolution, const PerkList& catalogue, const PerkList& ownedActives,
                         const PerkList& ownedPassives) {
    return static_cast<int>(std::ranges::count_if(evolution.m_PerkCondition, [&](PerkType type) {
        const auto required = FindType(catalogue, type);
        if (!required) return false;
        // An active requirement at level 4 fails and at level 5 passes, while a passive one passes
        // at level 1.
        if (IsActive(*required)) return IsOwnedAtLeast(ownedActives, type, kEvolvingActiveLevel);
        return required->m_Category == PerkCategory::PassiveSkill && IsOwnedAtLeast(ownedPassives, type, 1);
    }));
}

}  // namespace PerkRules
