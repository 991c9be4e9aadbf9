#pragma once

#include "combat/hero/hero_controller.h"
#include "data/catalogue/heroes/hero_model.h"
#include "run/core/in_game_manager.h"

// A bare living hero of default stats, the run's hero and its whole party: for the run's screens, which read them.
inline HeroController& MakePartyHero() {
    HeroController& hero = Node::Create("Hero").Add<HeroController>();
    hero.m_HeroData = MakeShared<HeroModel>();
    hero.m_HeroDataCurrent = MakeShared<HeroModel>();
    hero.IS_ALIVE = true;
    InGameManager::getInstance().m_Hero = hero;
    InGameManager::getInstance().m_ListHeroParty = {hero};
    return hero;
}
