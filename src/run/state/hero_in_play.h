#pragma once

#include "combat/hero/hero_controller.h"
#include "data/catalogue/heroes/hero_model.h"
#include "run/core/in_game_manager.h"

// The hero that the player steers in the run being played, or none outside a run.
inline HeroController* HeroInPlay() {
    return InGameManager::HasInstance() ? InGameManager::getInstance().m_Hero.Get() : nullptr;
}

// The live stats of that hero, or none.
inline const HeroModel* HeroStatsInPlay() {
    const HeroController* hero = HeroInPlay();
    return hero && hero->m_HeroDataCurrent ? hero->m_HeroDataCurrent.Get() : nullptr;
}
