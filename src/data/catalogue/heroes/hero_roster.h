#pragma once

#include <string>

// The small questions of the hero roster: shards, unlocking, badges and power.
namespace DBHelper {

int GetHeroShard(const std::string& nameCode);
// The caller saves.
void SetHeroShard(const std::string& nameCode, int count);
int GetHeroShardUnlock(int rarity);
int GetEvolveHeroShardRequire(int currentEvolve);

// Only one hero can ever be unlocked by watching ads.
bool CanUnlockHeroByAd();
void SetUnlockHeroByAd();
int GetHeroAdByNamecode(const std::string& nameCode);
void SetHeroAdByNamecode(const std::string& nameCode, int adsWatched);

// Whether any hero can be upgraded is the rules' (rules/heroes/roster_upgrades.h).
// Stores the roster's total power and its best hero's in the save.
void UpdateHeroStats();

}  // namespace DBHelper

namespace HeroUtils {

struct RosterPower {
    float total = 0;
    float best = 0;
};

// Over the owned heroes, each in the player's gear.
RosterPower TotalPower();

}  // namespace HeroUtils
