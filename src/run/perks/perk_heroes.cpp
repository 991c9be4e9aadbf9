/*
 * Finds the heroes of the running game and passes perks and boosts on to them. Both lookups check
 * for the game manager first, so outside a run they return null or an empty list.
 */
#include "run/perks/perk_heroes.h"

#include "combat/hero/hero_controller.h"
#include "engine/animation/rig.h"
#include "run/core/in_game_manager.h"

namespace PerkHeroes {

HeroController* LiveHero() {
    return InGameManager::HasInstance() ? InGameManager::getInstance().m_Hero.Get() : nullptr;
}

std::vector<HeroController*> Party() {
    std::vector<HeroController*> party;
    if (!InGameManager::HasInstance()) return party;
    for (const Ref<HeroController>& hero : InGameManager::getInstance().m_ListHeroParty) {
        if (!hero) break;
        party.push_back(hero.Get());
    }
    return party;
}

void Apply(HeroController& hero, const PerkModel& perk) {
    hero.ApplyPerk(perk);
}

void ApplyBoost(HeroController& hero, const EquipmentStat& stat) {
    hero.ApplyBoost(stat);
}

void StopLevelUpEffects(HeroController& hero) {
    // A hero without one of these effects is passed over for that one.
    for (const Ref<Rig>& effect : {hero.m_FXHPUp, hero.m_FXSpeedUp})
        if (effect) effect->GetNode().SetActive(false);
}

}  // namespace PerkHeroes
