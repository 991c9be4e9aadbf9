#pragma once

#include "rules/field/state/run_progress.h"

class GameDataManager;

// The draws behind the perk cards, for a hero with this many slots of each kind. The run's own calls on
// GameDataManager add the live hero.
namespace PerkOffers {

// Up to three cards: a ready evolution first, or else a weapon or a skill first whenever one can rise. Passives come in
// from the third offer of a run. With nothing left, a healing potion and gold (no gold in a challenge).
PerkList DrawLevelUp(GameDataManager& run, int skillLimit);
// Every card that the offer could hold now, with the supplies, undrawn.
PerkList AllPossible(GameDataManager& run, int skillLimit);

}  // namespace PerkOffers
