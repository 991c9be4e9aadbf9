#pragma once

#include <string>

struct DBStat;

// How the talent screens write a talent and its stat.
namespace TalentTexts {

// Up to three decimals, as "12" or "1.5"; a percentage is stored as a share and written as "1.5%".
std::string StatValue(const DBStat& stat);
std::string StatValue(float value, bool percent);
bool IsPercent(const DBStat& stat);
// In the player's language, the code itself at worst.
std::string Name(const std::string& nameCode);

}  // namespace TalentTexts
