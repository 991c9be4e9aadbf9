#pragma once

#include <string_view>

struct PerkModel;

// A weapon's named parameters, read from its perk once at set-up. A perk without any keeps the weapon's own values.
namespace PerkData {

// Once the perk has any parameter, one that it lacks reads as 0.
float OrZero(const PerkModel* perk, std::string_view key, float fallback);
// Only a value above 0 replaces the weapon's own.
float IfPositive(const PerkModel* perk, std::string_view key, float fallback);

}  // namespace PerkData
