#pragma once

#include "engine/reflect/enum.h"

struct HeroModel;

GV_ENUM(HeroStatus, Unlock, LevelUp);

// Whether a hero can be unlocked or raised a level now, and what that takes.
struct HeroLevelUpStatus {
    HeroStatus hero_status = HeroStatus::Unlock;
    int shard_require = 0;
    int current_shard = 0;
    int gold_require = 0;
    int ruby_require = 0;
    int current_element = 0;  // the three "element" counts are of hero material
    int element_require = 0;
    int element_need = 0;
    int medal_require = 0;
    int error_code = 0;
    bool can_upgrade = false;
    bool can_free_ad_upgrade = false;

    // Whether the hero's badge shows.
    bool ShouldShowNoti() const { return can_upgrade; }
};

// Whether a hero can reach the next evolve stage now.
struct HeroEvolveStatus {
    bool isLock = false;
    bool can_evolve = false;
    int error_code = 0;
    int need_shard = 0;
    int current_evolve = 0;
    int current_shard = 0;
};

// Asking may put the free ad level-up on offer, which the next save stores.
namespace OfflineLogic {

HeroLevelUpStatus CheckLevelUpStatus(const HeroModel& hero);
HeroEvolveStatus CheckEvolveStatus(const HeroModel& hero);
// Whether some owned hero can evolve now.
bool HasHeroEvolve();

}  // namespace OfflineLogic
