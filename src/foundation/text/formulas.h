#pragma once

#include <string>
#include <vector>

#include "platform/formula.h"

// The balance curves are formulas in the configuration table, so that the backend can retune them. Each is compiled at
// first use and kept until the app ends. One that does not compile throws FormulaError, and is tried again next time.
namespace MyUtils {

Formula ParseFunc(const std::string& func, const char* variable);
Formula ParseFunc(const std::string& func, const std::vector<std::string>& variables);
// Compiles anew at every call: keep the result if you need it in a loop.
Formula ParseConfigFunc(const std::string& config_name, const std::string& defaultValue,
                        const std::vector<std::string>& variables);

// Compiles the account's experience curve and the item stat curve afresh, after the configuration table has been
// brought up to date.
void LoadFunc();
// The item stat curve, over the base stat, the level and the evolution; empty until LoadFunc has compiled it.
Formula& fnCalcStats();
// fnCalcStats, compiled first if it is empty.
const Formula& GetStatsFunc();

// Each curve, compiled at first use. GameUtils below says what they are for.
const Formula& fnExpRequire();  // The experience needed to leave an account level: fnExpRequire()(level).
const Formula& fnCalcStatWorld();
const Formula& fnCalcStat15();
const Formula& fnCalcStat9();
const Formula& fnCalcStat8();
const Formula& fnCalcStat6();
const Formula& fnCalcStat3();
const Formula& fnCalcSpeed15();
const Formula& fnCalcSpeed9();
const Formula& fnCalcSpeed8();
const Formula& fnCalcSpeed6();
const Formula& fnCalcSpeed3();
const Formula& fnCalcStatBossRaid();
const Formula& fnCalcStatEndlessRound();
const Formula& fnCalcStatEndlessTime();
const Formula& fnCalcSpeedEndless();
const Formula& fnCalcEnemyChallenge();
const Formula& fnCalcRewardNoClear();
const Formula& fnCalcBaseEXPLvUp();
const Formula& fnCalcNextLevelAfter2();

}  // namespace MyUtils

namespace GameUtils {

// An item's stat. Never throws: a broken formula gives way to the default curve.
float CalcStat(float baseStat, int level, int evolve);
float CalcPowerItem(float basePower, int level, int evolve);
float CalcStatByWorld(float baseHp, int world);

// An enemy's health or damage, and its speed, in `minute` (from 1) of a mission that lasts 15, 9, 8, 6 or 3 minutes.
float CalcStatByTime15(float baseStat, int minute);
float CalcStatByTime9(float baseStat, int minute);
float CalcStatByTime8(float baseStat, int minute);
float CalcStatByTime6(float baseStat, int minute);
float CalcStatByTime3(float baseStat, int minute);
float CalcSpeedByTime15(float speed, int minute);
float CalcSpeedByTime9(float speed, int minute);
float CalcSpeedByTime8(float speed, int minute);
float CalcSpeedByTime6(float speed, int minute);
float CalcSpeedByTime3(float speed, int minute);

float CalcStatEndlessRound(float baseStat, int round);
float CalcStatEndlessTime(float baseStat, int minute);
float CalcSpeedEndless(float speed, int round);
float CalcStatBossRaid(float baseStat, int boss, float scale);
// One step of a challenge's stronger or faster enemies.
float CalcEnemyPowerChallenge(float baseStat);

// What a level pays when its chapter was not cleared.
int CalcNoClearReward(int rewardWhenCleared);

float CalcBaseNextLevelEXP();
float CalcNextLevelAfter2(int level);
float GetInGameEXPToLevelUp(int level);

}  // namespace GameUtils
