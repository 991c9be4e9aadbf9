/*
 * Sorts what a hero could still take or raise into actives, passives and evolutions. The
 * constructor splits the run's refreshed offer list, LimitSlots or KeepOwnedOnly cuts it down to
 * owned perks where needed, and RemoveSpent clears what is finished and fills evolutions, which
 * stays empty until then. The run is held by reference and must outlive the object.
 */
#include "run/perks/perk_candidates.h"

#include "data/catalogue/perks/perk_model.h"
#include "run/perks/perk_rules.h"
#include "run/state/game_data_manager.h"

using namespace PerkRules;

namespace {

void KeepOwned(PerkList& candidates, const PerkList& owned) {
    std::erase_if(candidates, [&](const auto& perk) { return !Contains(owned, perk->m_PerkName); });
}

void RemoveMaxed(PerkList& candidates, const PerkList& owned) {
    for (const auto& entry : owned)
        if (IsMaxed(*entry)) RemoveType(candidates, entry->m_PerkName);
}

}  // namespace

PerkCandidates::PerkCandidates(const GameDataManager& run) : m_Run(run) {
    for (const auto& perk : run.m_ListPerksForLevelUp) {
        if (IsActive(*perk)) actives.push_back(perk);
        if (perk->m_Category == PerkCategory::PassiveSkill) passives.push_back(perk);
    }
}

void PerkCandidates::LimitSlots(int skillLimit) {
    // Each kind has its own count: with a limit of 6, six actives and four passives owned, the
    // actives shrink to the owned ones and the passives stay open.
    if (std::ssize(m_Run.m_ListPerks) >= skillLimit) KeepOwned(actives, m_Run.m_ListPerks);
    if (std::ssize(m_Run.m_ListPassivePerks) >= skillLimit) KeepOwned(passives, m_Run.m_ListPassivePerks);
}

void PerkCandidates::KeepOwnedOnly() {
    KeepOwned(actives, m_Run.m_ListPerks);
    KeepOwned(passives, m_Run.m_ListPassivePerks);
}

void PerkCandidates::RemoveSpent() {
    const PerkList& catalogue = m_Run.m_ListAllPerks;
    const PerkList& owned = m_Run.m_ListPerks;
    RemoveMaxed(actives, owned);
    RemoveMaxed(passives, m_Run.m_ListPassivePerks);
    // An evolved skill never comes back, although its evolution stands in its place.
    for (const auto& entry : owned) {
        if (!IsEvolution(*entry)) continue;
        for (const PerkType base : entry->m_PerkCondition) {
            // A passive requirement is not dropped, so it can go on rising beside the evolution.
            const auto required = FindType(catalogue, base);
            if (required && IsActive(*required)) RemoveType(actives, base);
        }
    }
    for (const auto& entry : owned) {
        if (IsEvolution(*entry) || !IsMaxed(*entry)) continue;
        for (const PerkType upgrade : entry->m_ListUpgrade) {
            const auto evolution = FindType(catalogue, upgrade);
            // Two maxed perks may lead to the same evolution; it is listed once.
            if (!evolution || evolution->m_NameCode.empty() || Contains(evolutions, upgrade)) continue;
            const int met = CountMetRequirements(*evolution, catalogue, owned, m_Run.m_ListPassivePerks);
            if (met == std::ssize(evolution->m_PerkCondition)) evolutions.push_back(evolution);
        }
    }
}
