/*
 * Asks the player's heroes one by one for their level-up and evolve statuses and stops at the
 * first that can rise, leaving later heroes unchecked.
 */
#include "rules/heroes/roster_upgrades.h"

#include <algorithm>

#include "data/catalogue/heroes/heroes.h"
#include "rules/heroes/hero_status.h"

namespace DBHelper {

bool CanUpgradeAnyHero() {
    return std::ranges::any_of(GetAllPlayersHeroModels(), [](const Shared<HeroModel>& hero) {
        const HeroLevelUpStatus levelUp = OfflineLogic::CheckLevelUpStatus(*hero);
        return levelUp.can_upgrade || levelUp.can_free_ad_upgrade || OfflineLogic::CheckEvolveStatus(*hero).can_evolve;
    });
}

}  // namespace DBHelper
