#pragma once

#include "rules/frame/responses.h"
#include "rules/heroes/hero_status.h"

struct DBPlayerHero;
struct HeroModel;

// What the heroes screens do to a hero. Each action takes the status that the screen has just computed with the
// matching check and trusts it: a status that does not allow the action is refused with its code, and nothing changes.
struct UnlockHeroData {
    Shared<DBPlayerHero> player_hero;
};
using UnlockHeroResponse = DataResponse<UnlockHeroData>;
using LevelUpHeroResponse = BaseResponse;

namespace OfflineLogic {

// Spends the shards of the hero's rarity.
UnlockHeroResponse UnlockHero(const HeroLevelUpStatus& status, const HeroModel& hero);
// After a rewarded ad, which only one hero ever gets: no shards are spent.
UnlockHeroResponse UnlockHeroByAd(const HeroLevelUpStatus& status, const HeroModel& hero);
// Paid, or free after an ad when the status offers that; the free one wins when both are possible.
LevelUpHeroResponse LevelUp(const HeroLevelUpStatus& status, const HeroModel& hero);
BaseResponse Evolve(const HeroEvolveStatus& status, const HeroModel& hero);
// Answers success and changes nothing.
LevelUpHeroResponse LevelUpHero(const HeroModel& hero);

}  // namespace OfflineLogic
