#pragma once

#include "data/enums/perk_type.h"
#include "rules/field/state/run_progress.h"

// The rules that every offer, the wheel and the grants share. A list holds at most one perk of each type.
namespace PerkRules {

bool IsActive(const PerkModel& perk);  // a weapon or an active skill
bool IsEvolution(const PerkModel& perk);
// The level rows of an active perk, the levels of a passive one.
int HighestStack(const PerkModel& perk);
bool IsMaxed(const PerkModel& owned);
Shared<PerkModel> FindType(const PerkList& list, PerkType type);
bool Contains(const PerkList& list, PerkType type);
void RemoveType(PerkList& list, PerkType type);

// How many of an evolution's requirements the owned perks meet: an active one owned at level 5, a passive one owned
// at all. A requirement that the catalogue lacks is never met.
int CountMetRequirements(const PerkModel& evolution, const PerkList& catalogue, const PerkList& ownedActives,
                         const PerkList& ownedPassives);

}  // namespace PerkRules
