#include "run/perks/perk_heroes.h"

#include "combat/hero/hero_controller.h"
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

// TODO(combat): HeroController::ApplyPerk.
void Apply(HeroController& /*hero*/, const PerkModel& /*perk*/) {}

// TODO(combat): HeroController::ApplyBoost.
void ApplyBoost(HeroController& /*hero*/, const EquipmentStat& /*stat*/) {}

// TODO(combat): stop the hero's m_FXHPUp and m_FXSpeedUp.
void StopLevelUpEffects(HeroController& /*hero*/) {}

}  // namespace PerkHeroes
