/*
 * Draws perks by weight without putting them back: each round rolls within the total weight still
 * in play, so a taken perk no longer affects later rounds.
 */
#include "run/perks/perk_utils.h"

#include <map>

#include "data/catalogue/perks/perk_model.h"
#include "engine/core/random.h"

PerkList PerkUtils::RandomPerkByChance(const PerkList& candidates, int worldId, int takeCount) {
    std::map<std::string, int> weights;
    // Candidates that share a name code share the first one's weight.
    for (const auto& perk : candidates) weights.try_emplace(perk->m_NameCode, perk->GetPerkChance(worldId));
    const auto weightOf = [&](const Shared<PerkModel>& perk) { return weights.at(perk->m_NameCode); };

    PerkList remaining = candidates;
    PerkList taken;
    for (int round = 0; round < takeCount && !remaining.empty(); ++round) {
        int total = 0;
        for (const auto& perk : remaining) total += weightOf(perk);
        if (total <= 0) continue;
        // With weights 3, 0 and 2 the roll is 1 to 5. A roll of 4 passes the first and becomes 1,
        // skips the second and takes the third.
        int roll = Random::Range(1, total + 1);
        for (auto perk = remaining.begin(); perk != remaining.end(); ++perk) {
            const int weight = weightOf(*perk);
            if (weight <= 0) continue;
            if (weight >= roll) {
                taken.push_back(*perk);
                remaining.erase(perk);
                break;
            }
            roll -= weight;
        }
    }
    return taken;
}
