#pragma once

#include "rules/field/state/run_progress.h"

class GameDataManager;

// What an offer may hold, worked out from the run's catalogue and the perks owned so far: the weapons and skills, the
// passives, and the evolutions that have become possible. Holds the catalogue's own records.
class PerkCandidates {
public:
    // Starts from the refreshed list of the offers.
    explicit PerkCandidates(const GameDataManager& run);

    // Once the hero has as many perks of a kind as it has slots, only those can rise.
    void LimitSlots(int skillLimit);
    // Only what is owned can rise, however many slots are free.
    void KeepOwnedOnly();
    // Drops the maxed perks and the bases of owned evolutions, then finds the evolutions that are ready.
    void RemoveSpent();

    PerkList actives;
    PerkList passives;
    PerkList evolutions;

private:
    const GameDataManager& m_Run;
};
