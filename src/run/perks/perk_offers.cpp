/*
 * Draws the cards of a level-up and lists what could be drawn. Both calls build PerkCandidates
 * from the run, so its offer list must be refreshed beforehand, and both apply the slot limit
 * before the spent perks go. The level-up draw takes cards out of a pool as it deals, which keeps
 * an entry from being dealt twice, and falls back to a potion and gold when nothing is left.
 */
#include "run/perks/perk_offers.h"

#include <algorithm>

#include "data/catalogue/perks/perk_model.h"
#include "data/modes/mode_row.h"
#include "engine/core/random.h"
#include "run/perks/perk_candidates.h"
#include "run/perks/perk_rules.h"
#include "run/state/game_data_manager.h"

namespace {

constexpr int kOfferSize = 3;
// The first two offers of a run hold weapons and skills only.
constexpr int kOffersBeforePassives = 2;

Shared<PerkModel> TakeAt(PerkList& list, int index) {
    auto perk = list.at(index);
    list.erase(list.begin() + index);
    return perk;
}

Shared<PerkModel> TakeRandom(PerkList& list) {
    return TakeAt(list, Random::Range(0, static_cast<int>(list.size())));
}

// A uniform pick among the evolutions of the highest priority.
Shared<PerkModel> TakePreferred(PerkList& evolutions) {
    // Needs a non-empty list. Positions are gathered, not records, because TakeAt removes by
    // position: priorities 1, 3, 3 give positions 1 and 2.
    const int top = std::ranges::max(evolutions, {}, &PerkModel::priority)->priority;
    std::vector<int> preferred;
    for (int index = 0; index < std::ssize(evolutions); ++index)
        if (evolutions[index]->priority == top) preferred.push_back(index);
    return TakeAt(evolutions, Random::Pick(preferred));
}

// The first card from the pool is a weapon or a skill whenever the pool holds one.
int DrawFromPool(const PerkList& pool, bool mayBePassive) {
    int index = Random::Range(0, static_cast<int>(pool.size()));
    // Ends only if the pool holds something other than a passive; DrawLevelUp forbids passives
    // just for the first pool card, and only when there is an active to find.
    while (!mayBePassive && pool[index]->m_Category == PerkCategory::PassiveSkill)
        index = Random::Range(0, static_cast<int>(pool.size()));
    return index;
}

}  // namespace

namespace PerkOffers {

PerkList DrawLevelUp(GameDataManager& run, int skillLimit) {
    PerkCandidates candidates(run);
    candidates.LimitSlots(skillLimit);
    candidates.RemoveSpent();

    // A copy, so candidates.actives still tells later whether there was an active at the start.
    PerkList pool = candidates.actives;
    if (run.m_PerkSelectTimes >= kOffersBeforePassives)
        pool.insert(pool.end(), candidates.passives.begin(), candidates.passives.end());
    PerkList& evolutions = candidates.evolutions;

    PerkList offer;
    bool evolutionDrawn = false;
    bool firstPoolCard = true;
    while (std::ssize(offer) < kOfferSize && !(pool.empty() && evolutions.empty())) {
        // Two ready evolutions and one pool card come out as evolution, pool card, evolution.
        if (!evolutionDrawn && !evolutions.empty()) {
            offer.push_back(TakePreferred(evolutions));
            evolutionDrawn = true;
        } else if (!pool.empty()) {
            const bool mayBePassive = evolutionDrawn || candidates.actives.empty() || !firstPoolCard;
            offer.push_back(TakeAt(pool, DrawFromPool(pool, mayBePassive)));
            firstPoolCard = false;
        } else {
            offer.push_back(TakeRandom(evolutions));
        }
    }
    // One or two cards are not padded; the potion and the gold come only for an empty offer.
    if (!offer.empty()) return offer;

    if (const auto potion = PerkRules::FindType(run.m_ListAllPerks, PerkType::HealingPotion)) offer.push_back(potion);
    if (ModeRows::Current().collectsGold)
        if (const auto gold = PerkRules::FindType(run.m_ListAllPerks, PerkType::Gold)) offer.push_back(gold);
    return offer;
}

PerkList AllPossible(GameDataManager& run, int skillLimit) {
    PerkCandidates candidates(run);
    std::erase_if(candidates.actives, [](const auto& perk) { return PerkRules::IsEvolution(*perk); });
    candidates.LimitSlots(skillLimit);
    candidates.RemoveSpent();

    PerkList all = candidates.actives;
    all.insert(all.end(), candidates.passives.begin(), candidates.passives.end());
    // PerkCandidates leaves supplies out, so they come from the catalogue.
    for (const auto& perk : run.m_ListAllPerks)
        if (perk->m_Category == PerkCategory::Supply) all.push_back(perk);
    all.insert(all.end(), candidates.evolutions.begin(), candidates.evolutions.end());
    return all;
}

}  // namespace PerkOffers
