#pragma once

#include <vector>

#include "engine/time/date_time.h"

struct PiggyData {
    int point_require = 0;
};

// The points that fill the piggy bank at each of its levels.
struct PiggyBankConfig {
    static constexpr const char* default_piggy_point_goal = "1|2|3|3|5|5";
    static constexpr int default_piggy_delay = 3;
    // The preference that counts how often a full bank was opened.
    static constexpr const char* PIGGY_DELAY = "piggy_delay";

    std::vector<PiggyData> list_config;

    // Does nothing when already loaded.
    void LoadConfig();
    static std::vector<int> GetPiggyPointGoal();
    static int GetPiggyDelayTime();
};

// The piggy bank fills with story rounds and is sold once full. Level L, from 0, is the L-th shop item of category
// "PiggyBank" and holds the rubies of the loot table "PiggyBank<L + 1>". Whatever changes it saves.
namespace DBHelper {

void AddPiggybankPoint();
// The rubies in the full bank of the level before `piggyLevel`.
int GetPiggyBankReward(int piggyLevel);
int GetCurrentPiggyBankReward();
// Whether it is full, after moving on from a bank that was bought.
bool CanGetPiggyBank();
void CheckPiggyBankPurchase();
// The last level never moves on.
void UpgradePiggyBank();
void ResetPiggyBank();

void SetPiggyBankFullTime(DateTime fullTime);
DateTime GetPiggyBankFullTime();
// Both in seconds.
double GetPiggyBankFullDuration();
int GetPiggyBankMaxTimeKeepFull();

}  // namespace DBHelper
