#pragma once

#include <vector>

#include "engine/reflect/enum.h"
#include "engine/reflect/fields.h"

GV_ENUM(DailyChallengeAdvantage, None, ATKUp, DoubleHP);
GV_ENUM(DailyChallengeDisadvantage, None, Challenge1, Challenge2, Challenge3, Shielded, ExplosiveDeath, Blackout);

// Today's daily challenge: its rules, its map, and how far the player got.
struct DailyChallengeData {
    DailyChallengeAdvantage advantage = DailyChallengeAdvantage::None;
    DailyChallengeDisadvantage disadvantage = DailyChallengeDisadvantage::None;
    int roundCleared = 0;  // in the day's last run, not its best
    int challenge_map = 1;
    bool first_show_in_day = false;
    std::vector<int> list_chest_claimed;

    GV_FIELDS(advantage, disadvantage, roundCleared, challenge_map, first_show_in_day, list_chest_claimed);

    // Whether it has been rolled.
    bool Validate() const;
    // Rolls a new day.
    void ResetData();
    // False for a chest that is already open.
    bool OpenChest(int number);
};
