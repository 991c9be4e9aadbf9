#pragma once

#include <vector>

class HeroController;
struct EquipmentStat;
struct PerkModel;

// The heroes that the run's perks and boosts reach.
namespace PerkHeroes {

// The hero in play, or none outside a run.
HeroController* LiveHero();
// The party in order, up to its first empty place; the hero alone outside an endless run.
std::vector<HeroController*> Party();

// One level of the perk.
void Apply(HeroController& hero, const PerkModel& perk);
void ApplyBoost(HeroController& hero, const EquipmentStat& stat);
// The glow of a raised HP or speed, which a resumed run should not replay.
void StopLevelUpEffects(HeroController& hero);

}  // namespace PerkHeroes
