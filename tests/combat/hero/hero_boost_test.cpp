/*
 * Checks how the hero's cached attack, speed, magnet range and health follow from its stats and
 * timed boosts. Record() is filled before Spawn, which builds the hero's own stats from it; Base()
 * and Live() are then changed on the spawned hero, Live() holding the current values such as the
 * HP left. Changing a stat directly doesn't refresh what was computed from it, so the tests call
 * the method that recomputes it, or start the boost that does. The expected numbers build on 1000
 * HP, 100 attack and a speed of 3 unless a test sets others.
 */
#include "combat/hero/hero_test.h"

namespace {

using HeroBoostTest = HeroTest;

TEST_F(HeroBoostTest, KindMultipliersThatComeOutAtZeroOrBelowCountAsNone) {
    HeroController& hero = Spawn();
    // A ratio is 1 plus its bonus: 1 - 1.5 = -0.5 is replaced by 1, as a negative one would turn
    // damage into healing, while 1 + 0.25 = 1.25 stands.
    Live().m_Stat_BonusDmgElite = -1.5f;
    Live().m_Stat_BonusDmgMob = 0.25f;
    Live().m_BonusDmg = 0.1f;
    Live().m_SkillDmg = 0.3f;
    hero.CalcATKStat();
    EXPECT_FLOAT_EQ(hero.m_EliteDmgRatio, 1);
    EXPECT_FLOAT_EQ(hero.m_MobDmgRatio, 1.25f);
    EXPECT_FLOAT_EQ(hero.m_BossDmgRatio, 1);
    EXPECT_FLOAT_EQ(hero.m_DmgWithBuff, 110);
    // The skill bonus adds to the general one: 100 x (1 + 0.1 + 0.3) = 140, where multiplying them
    // would give 143.
    EXPECT_FLOAT_EQ(hero.m_DmgSkillWithBuff, 140);
}

TEST_F(HeroBoostTest, RadiationAddsFlatSpeedBeforeGoldMultipliesAndIceSlows) {
    Record().m_MoveSpeed = 5;
    Record().m_MoveSpeedOnRadiation = 1;
    Record().m_SpeedOnGold = 0.2f;
    HeroController& hero = Spawn();
    hero.StartBoostSpeedRadiation();
    hero.StartBoostSpeedGold();
    // (5 + 1) x 1.2 = 7.2; with gold applied first it would be 5 x 1.2 + 1 = 7. The ice then
    // halves the result to 3.6.
    EXPECT_FLOAT_EQ(hero.m_MoveSpeed, 7.2f);
    hero.StartIceSlowDown(1);
    EXPECT_FLOAT_EQ(hero.m_MoveSpeed, 3.6f);
    RunSeconds(1.1f);
    EXPECT_FLOAT_EQ(hero.m_MoveSpeed, 7.2f) << "the ice wore off";
    RunSeconds(1);
    EXPECT_FLOAT_EQ(hero.m_MoveSpeed, 6) << "the radiation boost lasts 2 s";
    RunSeconds(1);
    EXPECT_FLOAT_EQ(hero.m_MoveSpeed, 5) << "the gold boost 3 s";
}

TEST_F(HeroBoostTest, EveryGoldPickupRestartsBothGoldBoostsAndNoSpeedPerkGivesNeither) {
    Record().m_SpeedOnGold = 0.5f;
    Record().m_SpeedOnGoldATK = 0.1f;
    HeroController& hero = Spawn();
    hero.OnHeroCollectGold();
    RunSeconds(2);
    // The second pickup, at 2 s, starts the three seconds anew. The boosts therefore still hold at
    // 4.8 s, when the first pickup's would be over, and are gone at 5.2 s.
    hero.OnHeroCollectGold();
    RunSeconds(2.8f);
    EXPECT_TRUE(hero.m_SpeedBoostGoldCollect);
    EXPECT_FLOAT_EQ(hero.m_ATKCache, 110);
    RunSeconds(0.4f);
    EXPECT_FALSE(hero.m_SpeedBoostGoldCollect) << "five seconds in all";
    EXPECT_FLOAT_EQ(hero.m_ATKCache, 100);

    // With the speed perk at zero the attack perk is still 0.1, yet neither boost may start.
    Base().m_SpeedOnGold = 0;
    hero.OnHeroCollectGold();
    EXPECT_FALSE(hero.m_SpeedBoostGoldCollect);
    EXPECT_FLOAT_EQ(Live().m_ATKBoostOnGoldCollect, 0) << "the attack half needs the speed perk too";
}

TEST_F(HeroBoostTest, AnEndedRespawnClearsTheTimedBoostsFromTheCachedStatsAtOnce) {
    Record().m_ATKonRadiation = 0.5f;
    Record().m_MoveSpeedOnRadiation = 2;
    Record().m_Stat_Boomerang_Collect = true;
    HeroController& hero = Spawn();
    hero.StartBoostATKRadiation();
    hero.StartBoostSpeedRadiation();
    ASSERT_FLOAT_EQ(hero.m_ATKCache, 150);
    ASSERT_FLOAT_EQ(hero.m_MoveSpeed, 5);
    // Set to false by hand, so that the check below shows ResetBuff turning it on again from the
    // perk.
    hero.m_CanRecollectBoomerang = false;

    hero.ResetBuff();
    EXPECT_FLOAT_EQ(hero.m_ATKCache, 100);
    EXPECT_FLOAT_EQ(hero.m_MoveSpeed, 3);
    EXPECT_TRUE(hero.m_CanRecollectBoomerang) << "the boomerang perk outlives a revive";
    // Time runs on past the reset, so that a timer left over from a boost would show up as a
    // changed attack.
    RunSeconds(3.5f);
    EXPECT_FLOAT_EQ(hero.m_ATKCache, 100);
}

TEST_F(HeroBoostTest, TheMagnetRangeGrowsByTheBlessingOfItsLevel) {
    HeroController& hero = Spawn();
    // The range comes back squared, ready to compare with a squared distance: 0.65 x 0.65 =
    // 0.4225.
    EXPECT_FLOAT_EQ(hero.GetMagnetRange(), 0.4225f);

    SetConfig("cf_blessing_Magnet", R"({"is_percent": 1, "price_ruby": 10, "stats": [0.5, 1]})");
    // Level 2 picks the second entry of "stats", 1. It adds to the hero's own bonus of 1, so the
    // range is 0.65 x (1 + 1 + 1) = 1.95, not 0.65 x 2 x 2.
    RunState().m_Blessings[BlessingType::Magnet] = 2;
    Live().m_Stat_BonusMagnetRange = 1;
    hero.OnReloadBlessing();
    EXPECT_FLOAT_EQ(hero.m_CurrentRangeMagnet, 0.65f * 3);
    EXPECT_FLOAT_EQ(hero.GetMagnetRange(), 0.65f * 3 * 0.65f * 3);
}

TEST_F(HeroBoostTest, RegenerationHealsAtOnceAndEveryFiveSeconds) {
    HeroController& hero = Spawn();
    Live().m_HP = 500;
    // One percent of the maximum of 1000, not of the 500 left, is 10 HP a time.
    Live().m_Stat_BonusRegen = 0.01f;
    hero.StartRegenerate();
    EXPECT_FLOAT_EQ(Live().m_HP, 510);
    RunSeconds(5.1f);
    EXPECT_FLOAT_EQ(Live().m_HP, 520);
    hero.StopRegenerate();
    RunSeconds(5);
    EXPECT_FLOAT_EQ(Live().m_HP, 520);
}

}  // namespace

namespace {

TEST_F(HeroBoostTest, OnlyADailyChallengeRunTakesItsAdvantageIntoTheRecord) {
    struct Row {
        GameMode mode;
        DailyChallengeAdvantage advantage;
        float hp, attack;
    };
    // Each pass spawns a new hero from the same record. If an advantage were written into that
    // record, the doubled 2000 HP would leak into the next row.
    for (const Row& row : {Row{GameMode::DailyChallenge, DailyChallengeAdvantage::DoubleHP, 2000, 100},
                           Row{GameMode::DailyChallenge, DailyChallengeAdvantage::ATKUp, 1000, 130},
                           Row{GameMode::DailyChallenge, DailyChallengeAdvantage::None, 1000, 100},
                           Row{GameMode::StoryMode, DailyChallengeAdvantage::DoubleHP, 1000, 100}}) {
        RunState().m_GameMode = row.mode;
        RunState().m_DailyChallengeAdvantage = row.advantage;
        HeroController& hero = Spawn();
        EXPECT_FLOAT_EQ(Base().m_HP, row.hp) << EnumName(row.mode) << " " << EnumName(row.advantage);
        EXPECT_FLOAT_EQ(hero.m_ATKCache, row.attack) << EnumName(row.mode) << " " << EnumName(row.advantage);
        EXPECT_FLOAT_EQ(m_Record.m_HP, 1000) << "the given record is left alone";
    }
}

TEST_F(HeroBoostTest, ANegativeMaximumBecomesAHundredAndAZeroOneGivesNoRatio) {
    HeroController& hero = Spawn();
    // A maximum of zero must give a ratio of 0, not a division by zero.
    Base().m_HP = 0;
    EXPECT_FLOAT_EQ(hero.GetHeroHPRatio(), 0);
    Base().m_HP = -5;
    Live().m_HP = 500;
    // Starts at a value that no ratio takes, so a 1 below proves that the event was raised. With
    // the maximum reset to 100, the current 500 is cut to 100 and the bar is full.
    float shown = -1;
    hero.m_OnUpdateHPBar.Add(&hero, [&](float ratio) { shown = ratio; });
    hero.UpdateHP(true);
    EXPECT_FLOAT_EQ(Base().m_HP, 100);
    EXPECT_FLOAT_EQ(Live().m_HP, 100);
    EXPECT_FLOAT_EQ(shown, 1);
}

}  // namespace
