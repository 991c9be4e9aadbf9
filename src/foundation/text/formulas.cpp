/*
 * Turns configured formula texts into compiled formulas and evaluates them for the game's balance
 * numbers. A Curve constant names the text and its variables, Compiled fills that curve's slot in
 * the shared CompiledCurves at first use, and Calc evaluates it. LoadFunc replaces two of the
 * slots in place, so those two follow a changed configuration while the others keep what they
 * first compiled. FormulaError passes through to the caller, except in CalcStat, which computes a
 * substitute.
 */
#include "foundation/text/formulas.h"

#include "data/config/config_values.h"
#include "engine/core/math.h"
#include "engine/core/services.h"
#include "foundation/util/simple_log.h"

namespace {

// A balance curve: its configuration key, its variables in order, and its text when the table has no such row.
struct Curve {
    // Looked up in the configuration each time the curve is compiled.
    const char* key;
    // Their order is the order in which the values must be passed. Entries that an initialiser
    // leaves out are null and mark the end.
    std::array<const char*, 3> variables;
    const char* defaultText;
};

// Stops at the first null, so kChallenge gives one name, kBossRaid all three, and kBaseNextExp an
// empty list.
std::vector<std::string> VariablesOf(const Curve& curve) {
    return {curve.variables.begin(), std::ranges::find(curve.variables, nullptr)};
}

// With this text, a base of 100 at level 3 and evolve 2 gives 100 * 1.07^2 * 1.09, about 124.8.
// CalcStat repeats the same arithmetic in C++ as its fallback, so the two must be changed
// together.
constexpr Curve kItemStat{
    "calc_stats_func", {"base_stat", "level", "evolve"}, "base_stat*1.07^(level-1)*(1+(evolve-1)*0.09)"};
// Level 1 needs 500, and each further level 10 more: level 5 needs 540.
constexpr Curve kAccountExp{"player_level_up_func", {"player_level"}, "500+(player_level-1)*10"};
// Equal to base_hp * n: 100 in world 3 gives 300.
constexpr Curve kStatByWorld{"power_enemy_scale_world", {"base_hp", "n"}, "base_hp + (base_hp * (n-1))"};
constexpr Curve kStat15{"power_enemy_scale_time_15", {"base_stat", "n"}, "base_stat*((n-1) *2)"};
constexpr Curve kStat9{"power_enemy_scale_time_9", {"base_stat", "n"}, "base_stat*n*1.1"};
constexpr Curve kStat8{"power_enemy_scale_time_8", {"base_stat", "n"}, "base_stat*n"};
constexpr Curve kStat6{"power_enemy_scale_time_6", {"base_stat", "n"}, "base_stat*n*1.5"};
constexpr Curve kStat3{"power_enemy_scale_time_3", {"base_stat", "n"}, "base_stat*n*2.5"};
constexpr Curve kSpeed15{"speed_enemy_scale_time_15", {"speed", "n"}, "speed*n*(2/15)"};
constexpr Curve kSpeed9{"speed_enemy_scale_time_9", {"speed", "n"}, "speed*n*(1/9)"};
constexpr Curve kSpeed8{"speed_enemy_scale_time_8", {"speed", "n"}, "speed*n*0.25"};
constexpr Curve kSpeed6{"speed_enemy_scale_time_6", {"speed", "n"}, "speed*n*1/3"};
constexpr Curve kSpeed3{"speed_enemy_scale_time_3", {"speed", "n"}, "speed*n*2/3"};
// A base of 100 with n = 2 and x = 1.5 gives 100 * 2 * 5 * 1.5 = 1500.
constexpr Curve kBossRaid{"power_scale_boss_raid_new", {"base_stat", "n", "x"}, "base_stat*n*5*x"};
constexpr Curve kEndlessRound{"power_enemy_scale_round_endless", {"base_stat", "n"}, "base_stat*n*5"};
constexpr Curve kEndlessTime{"power_enemy_scale_time_round_endless", {"base_stat", "n"}, "base_stat*n*0.5"};
constexpr Curve kEndlessSpeed{"speed_enemy_scale_round_endless", {"speed", "n"}, "speed+speed*(n-1)*(1/10)"};
constexpr Curve kChallenge{"power_enemy_challenge_mode", {"base_stat"}, "base_stat+(base_stat*0.25)"};
constexpr Curve kNoClearReward{"reward_no_clear_chap", {"reward_clear_chap"}, "reward_clear_chap*0.5"};
constexpr Curve kBaseNextExp{"base_next_exp", {}, "10"};
// `exp` is the result of kBaseNextExp. With 10 there, level 1 gives 10, level 2 gives 11 and level
// 11 gives 20.
constexpr Curve kNextExp{"calc_next_level_after_2", {"exp", "level"}, "exp+exp*((level-1)*0.1)"};

struct CompiledCurves {
    // Keyed by the address of the curve, not its contents, so pass the named constants themselves:
    // a copy would get a slot of its own. Growing an unordered_map does not move its elements,
    // which keeps the references handed out by the accessors valid.
    std::unordered_map<const Curve*, Formula> slots;
};

// The first request for a curve inserts an empty Formula, which tests false until something is
// compiled into it.
Formula& SlotOf(const Curve& curve) {
    return Services::Get<CompiledCurves>().slots[&curve];
}

std::string CurveText(const Curve& curve) {
    return DBHelper::GetConfigString(curve.key, curve.defaultText);
}

// Curves of one variable go through the form of ParseFunc that logs its text.
const Formula& Compiled(const Curve& curve) {
    // A reference, so the assignment below fills the shared slot. If parsing throws, the
    // assignment does not happen and the slot stays empty for the next attempt.
    Formula& slot = SlotOf(curve);
    if (slot) return slot;
    const std::vector<std::string> variables = VariablesOf(curve);
    // A curve with no variables also takes the vector overload; variables[0] is read when there is
    // exactly one.
    slot = variables.size() == 1 ? MyUtils::ParseFunc(CurveText(curve), curve.variables[0])
                                 : MyUtils::ParseFunc(CurveText(curve), variables);
    return slot;
}

// The values must match the curve's variables in number and order, which the compiler does not
// check against the names.
template <class... Numbers>
float Calc(const Curve& curve, Numbers... values) {
    return static_cast<float>(Compiled(curve)(values...));
}

}  // namespace

namespace MyUtils {

// Logs before compiling, so a text that throws is already in the log.
Formula ParseFunc(const std::string& func, const char* variable) {
    SimpleLog::Log("Func: " + func);
    return Formula(func, {variable});
}

Formula ParseFunc(const std::string& func, const std::vector<std::string>& variables) {
    return Formula(func, variables);
}

// Bypasses the slots: the result belongs to the caller, and later calls for the same name do not
// share it.
Formula ParseConfigFunc(const std::string& config_name, const std::string& defaultValue,
                        const std::vector<std::string>& variables) {
    return Formula(DBHelper::GetConfigString(config_name, defaultValue), variables);
}

// Each slot is assigned after its Formula has been built, so a text that throws leaves the earlier
// formula in place. A throw from the first curve also ends the call before the second is reached.
void LoadFunc() {
    const std::string accountExp = CurveText(kAccountExp);
    SimpleLog::Log("Func: player_level_up_func - " + accountExp);
    SlotOf(kAccountExp) = Formula(accountExp, VariablesOf(kAccountExp));
    const std::string itemStat = CurveText(kItemStat);
    SimpleLog::Log("Func: calc_stats_func -  " + itemStat);
    SlotOf(kItemStat) = Formula(itemStat, VariablesOf(kItemStat));
}

Formula& fnCalcStats() {
    return SlotOf(kItemStat);
}

// Goes through LoadFunc, so an empty item slot causes the account experience curve to be compiled
// again as well.
const Formula& GetStatsFunc() {
    if (!fnCalcStats()) LoadFunc();
    return fnCalcStats();
}

// clang-format off
const Formula& fnExpRequire() { return Compiled(kAccountExp); }
// The accessors return the formula itself, so the caller supplies the values in the curve's order,
// as in fnCalcStatWorld()(baseHp, world).
const Formula& fnCalcStatWorld() { return Compiled(kStatByWorld); }
const Formula& fnCalcStat15() { return Compiled(kStat15); }
const Formula& fnCalcStat9() { return Compiled(kStat9); }
const Formula& fnCalcStat8() { return Compiled(kStat8); }
const Formula& fnCalcStat6() { return Compiled(kStat6); }
const Formula& fnCalcStat3() { return Compiled(kStat3); }
const Formula& fnCalcSpeed15() { return Compiled(kSpeed15); }
const Formula& fnCalcSpeed9() { return Compiled(kSpeed9); }
const Formula& fnCalcSpeed8() { return Compiled(kSpeed8); }
const Formula& fnCalcSpeed6() { return Compiled(kSpeed6); }
const Formula& fnCalcSpeed3() { return Compiled(kSpeed3); }
const Formula& fnCalcStatBossRaid() { return Compiled(kBossRaid); }
const Formula& fnCalcStatEndlessRound() { return Compiled(kEndlessRound); }
const Formula& fnCalcStatEndlessTime() { return Compiled(kEndlessTime); }
const Formula& fnCalcSpeedEndless() { return Compiled(kEndlessSpeed); }
const Formula& fnCalcEnemyChallenge() { return Compiled(kChallenge); }
const Formula& fnCalcRewardNoClear() { return Compiled(kNoClearReward); }
const Formula& fnCalcBaseEXPLvUp() { return Compiled(kBaseNextExp); }
const Formula& fnCalcNextLevelAfter2() { return Compiled(kNextExp); }
// clang-format on

}  // namespace MyUtils

namespace GameUtils {

// The try covers compiling as well as evaluating, because GetStatsFunc may have to compile first.
float CalcStat(float baseStat, int level, int evolve) {
    try {
        return static_cast<float>(MyUtils::GetStatsFunc()(baseStat, level, evolve));
    } catch (const FormulaError& error) {
        SimpleLog::Log(error);
        // At level 1 and evolve 1 both factors are 1, so the base comes back unchanged.
        return baseStat * std::pow(1.07f, level - 1.0f) * (1 + (evolve - 1) * 0.09f);
    }
}

// clang-format off
float CalcPowerItem(float basePower, int level, int evolve) { return CalcStat(basePower, level, evolve); }
float CalcStatByWorld(float baseHp, int world) { return Calc(kStatByWorld, baseHp, world); }

// In this group the minute is passed as `n`, and a FormulaError reaches the caller.
float CalcStatByTime15(float baseStat, int minute) { return Calc(kStat15, baseStat, minute); }
float CalcStatByTime9(float baseStat, int minute) { return Calc(kStat9, baseStat, minute); }
float CalcStatByTime8(float baseStat, int minute) { return Calc(kStat8, baseStat, minute); }
float CalcStatByTime6(float baseStat, int minute) { return Calc(kStat6, baseStat, minute); }
float CalcStatByTime3(float baseStat, int minute) { return Calc(kStat3, baseStat, minute); }
float CalcSpeedByTime15(float speed, int minute) { return Calc(kSpeed15, speed, minute); }
float CalcSpeedByTime9(float speed, int minute) { return Calc(kSpeed9, speed, minute); }
float CalcSpeedByTime8(float speed, int minute) { return Calc(kSpeed8, speed, minute); }
float CalcSpeedByTime6(float speed, int minute) { return Calc(kSpeed6, speed, minute); }
float CalcSpeedByTime3(float speed, int minute) { return Calc(kSpeed3, speed, minute); }

float CalcStatEndlessRound(float baseStat, int round) { return Calc(kEndlessRound, baseStat, round); }
float CalcStatEndlessTime(float baseStat, int minute) { return Calc(kEndlessTime, baseStat, minute); }
float CalcSpeedEndless(float speed, int round) { return Calc(kEndlessSpeed, speed, round); }
// `boss` becomes `n` and `scale` becomes `x`.
float CalcStatBossRaid(float baseStat, int boss, float scale) { return Calc(kBossRaid, baseStat, boss, scale); }
float CalcEnemyPowerChallenge(float baseStat) { return Calc(kChallenge, baseStat); }

// The fraction is dropped: by the default text, a reward of 15 gives 7.5 and pays 7.
int CalcNoClearReward(int rewardWhenCleared) { return TruncateToInt(Compiled(kNoClearReward)(rewardWhenCleared)); }

float CalcBaseNextLevelEXP() { return Calc(kBaseNextExp); }
// Two curves in a row: the base amount is evaluated first and fed in as `exp`. By the default
// texts, level 3 gives 10 + 10 * 0.2 = 12.
float CalcNextLevelAfter2(int level) { return Calc(kNextExp, CalcBaseNextLevelEXP(), level); }
float GetInGameEXPToLevelUp(int level) { return CalcNextLevelAfter2(level); }
// clang-format on

}  // namespace GameUtils
