/*
 * Checks the formula parser and the game curves built on it. A curve reads its text from a config
 * row and falls back on a built-in default, so the tests set rows, call the curve and compare
 * numbers. Parsed rows are kept, which makes the order of setting and calling matter. The world
 * scale adds the player's losses and a floor from the stuck-chapter config, and the last test runs
 * the curves on the shipped data.
 */
#include "foundation/text/formulas.h"

#include "data/catalogue/worlds/db_world_config.h"
#include "data/config/game_config_manager.h"
#include "data/save/db_user_property.h"
#include "foundation/text/world_scale.h"
#include "support/data_test.h"

using namespace GameUtils;

namespace {

using Formulas = DataTest;
using ShippedFormulas = ShippedDataTest;

TEST_F(Formulas, FollowOrdinaryArithmeticAndRejectTheRest) {
    // At x = 3 this is -(3^2) + 0.25 + 1 = -7.75: the power binds tighter than the leading minus,
    // and 1/4 is not cut to a whole number.
    EXPECT_EQ(Formula("-x^2 + 1/4 - -1", {"x"})(3), -7.75);
    for (const char* text : {"", "1 +", "y", "1,5"}) EXPECT_THROW(Formula(text, {"x"}), FormulaError) << text;
    // The number of values must match the number of names, so a surplus one is refused rather than
    // ignored.
    EXPECT_THROW(Formula("x", {"x"})(1, 2), FormulaError);
}

TEST_F(Formulas, EveryCurveHasADefault) {
    // Values with no config row set. CalcStat(100, 3, 2) is 100 * 1.07^2 * 1.09 = 124.7941: two
    // level steps of 7 percent and one factor of 1.09 from the third argument.
    // CalcStatByTime15(10, 1) is 0, unlike the shipped curve, which starts at its base.
    const std::pair<float, float> cases[] = {
        {CalcStat(100, 3, 2), 124.7941f},     {CalcStatByWorld(10, 3), 30},     {CalcStatByTime15(10, 2), 20},
        {CalcStatByTime9(10, 2), 22},         {CalcStatByTime8(10, 3), 30},     {CalcStatByTime6(10, 3), 45},
        {CalcStatByTime3(10, 2), 50},         {CalcSpeedByTime15(3, 5), 2},     {CalcSpeedByTime9(3, 3), 1},
        {CalcSpeedByTime8(3, 2), 1.5f},       {CalcSpeedByTime6(3, 4), 4},      {CalcSpeedByTime3(3, 3), 6},
        {CalcStatEndlessRound(10, 2), 100},   {CalcStatEndlessTime(10, 3), 15}, {CalcSpeedEndless(10, 3), 12},
        {CalcStatBossRaid(10, 2, 1.5f), 150}, {CalcEnemyPowerChallenge(8), 10}, {GetInGameEXPToLevelUp(4), 13},
        {CalcStat(100, 1, 1), 100},           {CalcStat(100, 2, 1), 107},       {CalcStatByTime15(10, 1), 0},
        {CalcBaseNextLevelEXP(), 10},         {CalcNextLevelAfter2(1), 10},     {CalcPowerItem(100, 2, 2), 116.63f},
    };
    for (const auto& [actual, expected] : cases) EXPECT_FLOAT_EQ(actual, expected);
    EXPECT_EQ(CalcNoClearReward(5), 2);
    EXPECT_EQ(MyUtils::fnExpRequire()(3), 520);
}

TEST_F(Formulas, TheWorldCapOnlyBoundsTheStoryWorlds) {
    SetConfig("max_world", "50");
    // The configured 50 is held down to 40 for story worlds. World 45 lies above that and is still
    // looked up by its own row, and world 60, which has none, gets 1.
    EXPECT_EQ(GetMaxWorldAvail(), 40);
    EXPECT_EQ(GetMaxChallengeAvail(), 150);
    AddRows<DBWorldConfig>(R"({"index": 45, "data": {"enemy_scale": 3.5}})");
    GameConfigManager::getInstance().CF_STUCK_CHAPTER = R"({"chap_45": 1})";
    EXPECT_FLOAT_EQ(MyUtils::GetWorldScale(45), 3.5f) << "no player yet, so no losses";
    EXPECT_FLOAT_EQ(MyUtils::GetWorldScale(60), 1);
}

TEST_F(Formulas, ARowIsReadOnceUnlessItWasBroken) {
    SetConfig("power_enemy_scale_time_8", "base_stat*");
    SetConfig("calc_stats_func", "nonsense");
    // The two broken rows behave differently: the time curve throws, while CalcStat quietly uses
    // its default and gives 107.
    EXPECT_THROW(CalcStatByTime8(10, 2), FormulaError);
    EXPECT_FLOAT_EQ(CalcStat(100, 2, 1), 107);

    SetConfig("power_enemy_scale_time_8", "base_stat+n");
    SetConfig("calc_stats_func", "base_stat+level");
    // A broken row is not kept, so the corrected texts are picked up at the next call: 10 + 2 = 12
    // and 100 + 2 = 102.
    EXPECT_EQ(CalcStatByTime8(10, 2), 12);
    EXPECT_EQ(CalcStat(100, 2, 1), 102);

    SetConfig("power_enemy_scale_time_8", "0");
    SetConfig("calc_stats_func", "1");
    // Reads calc_stats_func afresh, so CalcStat now gives 1. The time curve keeps its first good
    // text and still gives 12 instead of 0.
    MyUtils::LoadFunc();
    EXPECT_EQ(CalcStatByTime8(10, 2), 12);
    EXPECT_EQ(CalcStat(100, 2, 1), 1);
}

TEST_F(Formulas, LossesEaseAWorldDownToItsFloor) {
    const Shared<DBGameData> save = CreatePlayer();
    // The two scales differ so that a wrong pick shows: the 1.2 inside "data" counts, not the 9
    // beside it.
    AddRows<DBWorldConfig>(R"({"index": 3, "enemy_scale": 9, "data": {"enemy_scale": 1.2}})");
    SetConfig("max_world", "3");
    GameConfigManager::getInstance().CF_STUCK_CHAPTER = R"({"chap_3": 0.8})";

    save->data->loseCount[3] = 2;
    // World 7 is above the cap of 3, so it uses the row and the losses of world 3. Two losses take
    // 0.16 off 1.2, which leaves 1.04.
    EXPECT_FLOAT_EQ(MyUtils::GetWorldScale(7), 1.04f);
    save->data->loseCount[3] = 10;
    EXPECT_FLOAT_EQ(MyUtils::GetWorldScale(3), 0.8f);
    // The challenge scale ignores losses and the floor, so it stays at the row's 1.2 even after
    // ten defeats.
    EXPECT_FLOAT_EQ(MyUtils::GetWorldScaleChallenge(3), 1.2f);
    EXPECT_EQ(MyUtils::GetWorldScale(2), 1);
    GameConfigManager::getInstance().CF_STUCK_CHAPTER = "not json";
    // Without a readable floor there is no easing at all, so the ten losses no longer count and
    // nothing is thrown.
    EXPECT_FLOAT_EQ(MyUtils::GetWorldScale(3), 1.2f);
}

TEST_F(ShippedFormulas, EnemiesStartAtTheirOwnStatsAndGrow) {
    for (const auto curve :
         {CalcStatByTime15, CalcStatByTime9, CalcStatByTime8, CalcStatByTime6, CalcStatByTime3, CalcSpeedByTime15,
          CalcSpeedByTime9, CalcSpeedByTime8, CalcSpeedByTime6, CalcSpeedByTime3}) {
        // With the shipped rows, a curve returns its base unchanged at step 1 and must be above it
        // at step 2.
        EXPECT_EQ(curve(10, 1), 10);
        EXPECT_GT(curve(10, 2), 10);
    }
    EXPECT_GT(MyUtils::ParseConfigFunc("revive_ruby", "", {"act_index"})(1), 0);
}

}  // namespace
