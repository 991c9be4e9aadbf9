#pragma once

#include "engine/core/shared.h"

struct Field;
struct PerkModel;
class GameDataManager;

// How much the bot wants a perk on offer, higher is better: an evolution, then the hero's weapon, then the passives
// that its weapon evolves with, the skills it has, new skills, the passives of their evolutions, other passives, and
// last the supplies, of which healing counts only when the hero is hurt.
int CardPreference(const PerkModel& perk, const GameDataManager& run, float health);
