/*
 * Scores a perk on offer against the perks the run already holds; the numbers mean something only
 * next to each other. Evolutions and passives are judged by the condition lists of evolutions, the
 * rest by category, ownership and health.
 */
#include "playtest/autoplay/cards.h"

#include <algorithm>

#include "data/catalogue/perks/perk_model.h"
#include "run/perks/perk_rules.h"
#include "run/state/game_data_manager.h"

namespace {

// Whether an evolution of one of these owned perks needs the perk.
bool LeadsToEvolution(const PerkModel& perk, const PerkList& owners, const PerkList& catalogue) {
    // An upgrade type that the catalogue does not hold is passed over.
    for (const Shared<PerkModel>& owner : owners) {
        for (const PerkType upgrade : owner->m_ListUpgrade) {
            const Shared<PerkModel> evolution = PerkRules::FindType(catalogue, upgrade);
            if (evolution &&
                std::ranges::find(evolution->m_PerkCondition, perk.m_PerkName) != evolution->m_PerkCondition.end())
                return true;
        }
    }
    return false;
}

}  // namespace

int CardPreference(const PerkModel& perk, const GameDataManager& run, float health) {
    const PerkList& actives = run.m_ListPerks;
    const auto weapon = std::ranges::find_if(
        actives, [](const Shared<PerkModel>& owned) { return owned->m_Category == PerkCategory::Weapon; });
    // Without a weapon this list is empty, so no passive can score 80.
    const PerkList weaponOnly = weapon == actives.end() ? PerkList{} : PerkList{*weapon};
    const bool owned =
        PerkRules::Contains(actives, perk.m_PerkName) || PerkRules::Contains(run.m_ListPassivePerks, perk.m_PerkName);

    if (PerkRules::IsEvolution(perk)) {
        const bool ofWeapon =
            weapon != actives.end() &&
            std::ranges::find(perk.m_PerkCondition, (*weapon)->m_PerkName) != perk.m_PerkCondition.end();
        return ofWeapon ? 110 : 100;
    }
    switch (perk.m_Category) {
        case PerkCategory::Weapon:
        case PerkCategory::ActiveSkill:
            if (weapon != actives.end() && perk.m_PerkName == (*weapon)->m_PerkName) return 90;
            return owned ? 60 : 50;
        case PerkCategory::PassiveSkill:
            // This comes before the ownership test: a passive that the weapon evolves with scores
            // 80 even when owned. One that only another skill needs scores 55, between a new skill
            // at 50 and an owned one at 60.
            if (LeadsToEvolution(perk, weaponOnly, run.m_ListAllPerks)) return 80;
            if (LeadsToEvolution(perk, actives, run.m_ListAllPerks)) return 55;
            return owned ? 35 : 30;
        default:
            // At exactly half health the potion still scores 5, below other supplies at 10; under
            // half it scores 40, above an owned passive at 35.
            if (perk.m_PerkName == PerkType::HealingPotion) return health < 0.5f ? 40 : 5;
            return 10;
    }
}
