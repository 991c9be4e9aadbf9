#pragma once

#include <string>
#include <string_view>

enum class DailyChallengeAdvantage;
enum class DailyChallengeDisadvantage;
enum class GameMode;
enum class HeroClass;
enum class ItemRarity;

// Small questions that many screens and the run share.
namespace GameUtils {

int GetMaxStaminaConfig();
// With the monthly card's bonus and the battle pass's boost.
int GetMaxStamina();
// The monthly cards' bonus to it: the shop registers it before main, so that these questions sit below the shop.
void SetMaxStaminaBonus(int (*bonus)());

// Until the next midnight of the server-corrected clock.
double GetTimeRemainIndayInSeconds();
float GetPatrolBonusByRarity(ItemRarity rarity);

std::string GetAdvantageText(DailyChallengeAdvantage advantage);
std::string GetDisadvantageText(DailyChallengeDisadvantage disadvantage);

// Testers see the test panels, and are kept out of the purchase figures.
bool IsTester();

}  // namespace GameUtils

namespace MyUtils {

bool IsDailyEventMode(GameMode gameMode);
// Whether mission `m1` comes after `m2`; both read "world_level". Anything comes after no mission.
bool CompareMission(std::string_view m1, std::string_view m2);
std::string getHeroClassShortName(HeroClass heroClass);
// Skill damage reads as a percentage, any other stat as it is.
std::string GetStatValueFormat(std::string_view namecode, float value);

}  // namespace MyUtils
