#pragma once

#include "engine/core/shared.h"

struct PerkModel;
class GameDataManager;

// How much the bot wants a perk on offer, higher is better: an evolution, then the hero's weapon, then the passives
// that its weapon or its other skills evolve with, the skills it has, new skills, other passives, and last the
// supplies, of which healing counts only when the hero is hurt.
int CardPreference(const PerkModel& perk, const GameDataManager& run, float health);
