/*
 * Checks how an enemy's catalogue record becomes the hp, damage and speed it has in a run. The
 * fixture sets every general multiplier to one, so each test can change a single influence
 * (streak, world, minute, round, challenge, event difficulty) and read its effect from round base
 * numbers. Stats are kept per kind and minute within a run, which is why tests that ask again for
 * the same kind and minute call InitRoom in between. The last two tests cover the sources:
 * catalogue records and the world's round lists.
 */
#include "analytics/segments/user_segment_manager.h"
#include "data/catalogue/enemies/db_enemy.h"
#include "data/catalogue/enemies/zombie_model.h"
#include "data/catalogue/worlds/db_world_config.h"
#include "data/catalogue/worlds/room_model.h"
#include "data/config/game_config_manager.h"
#include "data/save/progress.h"
#include "run/state/run_state_test.h"

namespace {

// A player whose enemies are at the plain strength: segment 1, one win behind, world scale 1. Formulas are the
// defaults, for the tables are empty.
class EnemyScalingTest : public RunStateTest {
protected:
    EnemyScalingTest() {
        // The streak, segment and world scale go in before InitRoom, because the run's scale is
        // settled from them there; a later change shows only after another InitRoom.
        DBHelper::Progress().count_seri_win = 1;
        UserSegmentManager::getInstance().m_UserSegmentMonetizeAction = MyUserSegmentMonetizeAction{.m_Difficulty = 1};
        Run().m_GameMode = GameMode::Event;  // keeps the world and its scale as launched
        Run().m_WorldScale = 1;
        Run().InitRoom(true);
        Mission(TimeMode::Minutes8);
    }

    static void Mission(TimeMode mode) { Run().SetCurMission(RoomModel{.m_WorldID = 1, .m_TimeMode = mode}); }

    // Mobs and the higher ranks get different name codes so that they count as different kinds,
    // and an elite asked for in the same minute as a mob is not answered with the mob's kept
    // stats.
    static Shared<ZombieModel> Enemy(EnemyRank rank = EnemyRank::Mob, float speed = 2) {
        return MakeShared<ZombieModel>(
            ZombieModel{.m_EnemyRank = rank,
                        .m_EnemyNameCode = rank == EnemyRank::Mob ? EnemyNameCode::act1_orc1 : EnemyNameCode::act1_orc3,
                        .m_MoveSpeed = speed,
                        .m_HP = 100,
                        .m_DamShot = 10,
                        .m_DamMelee = 20});
    }

    // Melee comes before ranged here, while the record above lists the shot first: a plain enemy
    // reads as 100, 20, 10, 2.
    static std::tuple<float, float, float, float> Stats(const EnemyStatCache& stats) {
        return {stats.cache_hp, stats.cache_dmg_melee, stats.cache_dmg_ranged, stats.cache_speed};
    }
};

TEST_F(EnemyScalingTest, TheRunsScaleIsTheDifficultyTimesTheWorldAndNeverBelowOne) {
    EXPECT_FLOAT_EQ(Run().CalcEnemyScaleState(), 1);
    DBHelper::Progress().count_seri_win = 3;
    Run().m_WorldScale = 2;
    Run().InitRoom(true);
    // Three wins give a difficulty of 1.3, and the world scale of 2 makes it 2.6. With a world
    // scale of 0 the product is 0, and the result is 1.
    EXPECT_FLOAT_EQ(Run().CalcEnemyScaleState(), 2.6f);
    Run().m_WorldScale = 0;
    Run().InitRoom(true);
    EXPECT_FLOAT_EQ(Run().CalcEnemyScaleState(), 1);
}

TEST_F(EnemyScalingTest, EnemiesGrowWithTheMinutesOfTheMissionsLength) {
    // At minute 3 of eight, hp and damage are three times the record's, and a mob's speed is 2 * 3
    // * 2/8 = 1.5.
    EXPECT_EQ(Stats(Run().GetEnemyStatCache(Enemy(), 3)), std::tuple(300.0f, 60.0f, 30.0f, 1.5f));
    // Only mobs speed up.
    EXPECT_EQ(Stats(Run().GetEnemyStatCache(Enemy(EnemyRank::Elite), 3)), std::tuple(300.0f, 60.0f, 30.0f, 2.0f));
    Run().InitRoom(true);
    Mission(TimeMode::Minutes15);
    // Speed is written as a product because tuples compare exactly; a rounded 0.267 would not
    // match.
    EXPECT_EQ(Stats(Run().GetEnemyStatCache(Enemy(), 1)), std::tuple(0.0f, 0.0f, 0.0f, 2 * 1 * (2.0f / 15)));
    Run().InitRoom(true);
    Mission(TimeMode::Other);
    // This length has no growth, so even minute 7 returns the record's own numbers.
    EXPECT_EQ(Stats(Run().GetEnemyStatCache(Enemy(), 7)), std::tuple(100.0f, 20.0f, 10.0f, 2.0f));
    EXPECT_EQ(Stats(Run().GetEnemyStatCache(nullptr, 7)), std::tuple(0.0f, 0.0f, 0.0f, 0.0f));
}

TEST_F(EnemyScalingTest, AKindKeepsItsStatsForTheMinuteEvenWhenTheRoundChanges) {
    Run().m_GameMode = GameMode::StoryMode;
    Run().SetRoundEnemyScale(ShareCopy(
        DBWorldConfig{.data = ShareCopy(WorldData{.hp_round_mob = {1, 2}, .move_speed_round_miniboss = {1, 3}})}));
    Run().SetRoundStatScale(0);
    const EnemyStatCache first = Run().GetEnemyStatCache(Enemy(), 2);
    Run().SetRoundStatScale(1);
    // Round 1 doubles a mob's hp, so equal stats can only be the ones kept for minute 2.
    EXPECT_EQ(Stats(Run().GetEnemyStatCache(Enemy(), 2)), Stats(first));
    // The next minute takes the new round's scales, by rank: an elite is a miniboss.
    EXPECT_EQ(Stats(Run().GetEnemyStatCache(Enemy(), 3)), std::tuple(600.0f, 60.0f, 30.0f, 1.5f));
    // The second miniboss entry takes the elite's speed from 2 to 6, while its hp, with no list of
    // its own, stays at 100 * 3. For the mob above it is the reverse: 300 * 2 gives 600 hp and the
    // speed has no round factor.
    EXPECT_EQ(Stats(Run().GetEnemyStatCache(Enemy(EnemyRank::Elite), 3)), std::tuple(300.0f, 60.0f, 30.0f, 6.0f));
}

TEST_F(EnemyScalingTest, ChallengesStrengthenOrSpeedUpByAQuarter) {
    struct Case {
        GameMode mode;
        DailyChallengeDisadvantage disadvantage;
        bool faster, stronger;
        std::tuple<float, float, float, float> stats;
    };
    using enum DailyChallengeDisadvantage;
    for (const Case& c : {Case{GameMode::DailyChallenge, Challenge1, false, false, {100, 20, 10, 0.625f}},
                          Case{GameMode::DailyChallenge, Challenge3, false, false, {125, 25, 12.5f, 0.625f}},
                          Case{GameMode::DailyChallenge, Shielded, false, false, {100, 20, 10, 0.5f}},
                          Case{GameMode::Challenge, None, true, false, {100, 20, 10, 0.625f}},
                          Case{GameMode::Challenge, None, false, true, {125, 25, 12.5f, 0.5f}}}) {
        // Each case asks for the same kind at minute 1, so the kept stats must be dropped first.
        // The eight-minute mission stays in force: the plain speed is 2 * 1 * 2/8 = 0.5, and a
        // quarter more is 0.625.
        Run().InitRoom(true);
        Run().m_GameMode = c.mode;
        Run().m_DailyChallengeDisadvantage = c.disadvantage;
        Run().m_EnemyMoveFaster = c.faster;
        Run().m_StrongerEnemies = c.stronger;
        EXPECT_EQ(Stats(Run().GetEnemyStatCache(Enemy(), 1)), c.stats) << EnumName(c.mode) << EnumName(c.disadvantage);
    }
}

TEST_F(EnemyScalingTest, DefenseRunsScaleSpeedByTheEventsDifficulty) {
    GameConfigManager::getInstance().CF_DEFENSE_SCALE_SPEED_HARD = 2;
    Run().m_GameplayType = PlayType::Defense;
    for (const auto [difficulty, speed] :
         {std::pair(EventDifficult::Easy, 1.5f), std::pair(EventDifficult::Hard, 3.0f)}) {
        // Same kind and minute on both passes, so without this the hard pass would get the easy
        // pass's speed of 1.5.
        Run().InitRoom(true);
        Run().m_EventDifficult = difficulty;
        EXPECT_EQ(Run().GetEnemyStatCache(Enemy(), 3).cache_speed, speed) << EnumName(difficulty);
    }
}

TEST_F(EnemyScalingTest, EndlessEnemiesGrowByRoundAndMinuteAndAMobNeverRunsAtMoreThanTwiceItsSpeed) {
    Run().m_GameMode = GameMode::Endless;
    // Hp and both damages grow by the same factor of 150, while the speed stops at 2 * 2 = 4. At 3
    // instead of 30 the mob is still under that limit, at 2.4, and a boss keeps its 2.
    EXPECT_EQ(Stats(Run().GetEnemyStatCacheEndless(Enemy(), 2, 30)), std::tuple(15000.0f, 3000.0f, 1500.0f, 4.0f));
    EXPECT_FLOAT_EQ(Run().GetEnemyStatCacheEndless(Enemy(), 2, 3).cache_speed, 2.4f);
    EXPECT_FLOAT_EQ(Run().GetEnemyStatCacheEndless(Enemy(EnemyRank::Boss), 2, 30).cache_speed, 2);
}

TEST_F(EnemyScalingTest, EnemyRecordsAreCopiesOfTheCatalogueRow) {
    AddRows<DBEnemy>(R"({"name_code": "act1_orc1", "type": "Mob", "hp": 40, "move_speed": 1.5})");
    const Shared<ZombieModel> record = GameDataManager::GetEnemyData("act1_orc1");
    ASSERT_TRUE(record);
    EXPECT_EQ(std::tuple(record->m_HP, record->m_MoveSpeed), std::tuple(40.0f, 1.5f));
    // Writing to the returned record must not reach the catalogue, so the next lookup still finds
    // 40.
    record->m_HP = 1;
    EXPECT_EQ(GameDataManager::GetEnemyData("act1_orc1")->m_HP, 40);
    EXPECT_FALSE(GameDataManager::GetEnemyData("nobody"));
}

TEST_F(EnemyScalingTest, RoundScalesComeFromTheWorldsListsAndAreOneBeyondThem) {
    RoundScales scales;
    scales.SetRoundEnemyScale(nullptr);
    scales.SetRoundEnemyScale(ShareCopy(
        DBWorldConfig{.data = ShareCopy(WorldData{
                          .hp_round_boss = {1.5f}, .dmg_round_mob = {1, 1.2f}, .bullet_speed_round_miniboss = {2}})}));
    scales.SetRoundStatScale(0);
    EXPECT_EQ(scales.GetRoundScales(EnemyRank::Boss).hp, 1.5f);
    EXPECT_EQ(scales.GetRoundScales(EnemyRank::Elite).bulletSpeed, 2);
    scales.SetRoundStatScale(1);
    const RoundScales::ForRank mob = scales.GetRoundScales(EnemyRank::Mob);
    EXPECT_EQ(std::tuple(mob.hp, mob.damage, mob.moveSpeed, mob.bulletSpeed), std::tuple(1.0f, 1.2f, 1.0f, 1.0f));
    // The boss list has one entry, for round 0, so round 1 falls back to one.
    EXPECT_EQ(scales.GetRoundScales(EnemyRank::Boss).hp, 1);
    scales.SetRoundStatScale(-1);
    // A negative round is ignored: round 1's damage scale of 1.2 stays in place.
    EXPECT_EQ(scales.GetRoundScales(EnemyRank::Mob).damage, 1.2f);
}

}  // namespace
