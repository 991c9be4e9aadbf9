/*
 * Drives the Knight through heals, kill, gold and potion stacks, timed effects and the perks tied
 * to half HP, and checks the resulting numbers. A test writes the bonuses it needs into Record()
 * before the hero is spawned, since the hero takes its stats from that record. It then sets run
 * totals in RunState(), calls the hero's event method and reads the outcome from Live() and from
 * the values cached on the controller. The events take no amounts: the hero works out what is due
 * from the totals, so a total must be set before its call. Expected values rest on 1000 maximum
 * HP, 100 damage and a speed of 3.
 */
#include "combat/hero/hero_test.h"
#include "combat/hero/item_base_controller.h"
#include "enemies/units/enemy_controller.h"
#include "engine/physics/collider.h"

namespace {

using HeroHealingTest = HeroTest;

// The bonus multiplies the amount: 500 + 100 × 1.2 = 620. A full-ratio heal then asks for far more
// than the 380 that is lacking and stops at 1000, and a kill heal at full HP changes nothing.
TEST_F(HeroHealingTest, HealsCarryTheHealingBonusAndStopAtTheMaximum) {
    Record().m_Stat_BonusHealing = 0.2f;
    HeroController& hero = Spawn();
    Live().m_HP = 500;
    hero.HealHero(100, true);
    EXPECT_FLOAT_EQ(Live().m_HP, 620);
    hero.HealHeroRatio(1, false);
    EXPECT_FLOAT_EQ(Live().m_HP, 1000);
    hero.HealOnKill(0.5f);
    EXPECT_FLOAT_EQ(Live().m_HP, 1000);
}

// Only an exact multiple of 200 counts, so 201 gives nothing. At 200 the armor becomes 40 × 1.05 =
// 42 and the heal is 1 % of 1000, which is 10 HP.
TEST_F(HeroHealingTest, KillStacksComeAtEveryTwoHundredthKillUpToTheirCaps) {
    Record().m_Stat_Armor = 40;
    Record().m_ArmorOn200Kill = 0.05f;
    Record().m_DamageMobOn200Kill = 0.1f;
    Record().m_RegenOn200Kill = 0.01f;
    HeroController& hero = Spawn();
    EnemyController& enemy = Enemy({1, 0});
    Live().m_HP = 500;

    RunState().m_KilledEnemiesTotal = 201;
    hero.OnEnemyDie(enemy);
    EXPECT_FLOAT_EQ(Live().m_Stat_Armor, 40);

    RunState().m_KilledEnemiesTotal = 200;
    hero.OnEnemyDie(enemy);
    EXPECT_FLOAT_EQ(Live().m_Stat_Armor, 42);
    EXPECT_FLOAT_EQ(hero.m_MobDmgRatio, 1.1f) << "the mob multiplier follows its stack at once";
    EXPECT_FLOAT_EQ(Live().m_HP, 510);

    // 2200 is the eleventh multiple of 200. The cap is judged from the kill total and not from the
    // stacks gained so far: this hero holds a single one, yet its armor stays at 42.
    RunState().m_KilledEnemiesTotal = 2200;
    hero.OnEnemyDie(enemy);
    EXPECT_FLOAT_EQ(Live().m_Stat_Armor, 42) << "past the tenth stack";
    EXPECT_FLOAT_EQ(Live().m_HP, 520) << "the heal has no cap";
}

// Stacks due are the whole thousands in the total, at most five, less those already held. 2100
// therefore gives two at once (100 × 1.04), 2500 gives none, and 9000 adds three more to reach 100
// × 1.10.
TEST_F(HeroHealingTest, GoldStacksCountTheThousandsThatThisHeroDoesNotHoldYet) {
    Record().m_ATKOnGold = 0.02f;
    HeroController& hero = Spawn();
    RunState().m_CoinCollected = 900;
    hero.OnHeroCollectGold();
    EXPECT_FLOAT_EQ(Live().m_Dmg, 100);

    RunState().m_CoinCollected = 2100;  // one pickup over two thousands
    hero.OnHeroCollectGold();
    EXPECT_FLOAT_EQ(Live().m_Dmg, 104);
    EXPECT_FLOAT_EQ(hero.m_ATKCache, 104);
    RunState().m_CoinCollected = 2500;
    hero.OnHeroCollectGold();
    EXPECT_FLOAT_EQ(Live().m_Dmg, 104);

    RunState().m_CoinCollected = 9000;
    hero.OnHeroCollectGold();
    EXPECT_FLOAT_EQ(Live().m_Dmg, 110) << "five stacks without the double";
}

// The totals stand before Spawn(), as in a resumed run, so the hero has to derive its stacks from
// them. 1234 kills give 6 stacks (100 × 1.18), 2500 gold gives 2 (10 × 1.2), and 8 potions are cut
// to 6 (3 × 1.6).
TEST_F(HeroHealingTest, AResumeRebuildsTheStacksOnceAndLaterPickupsAddOnlyWhatIsDue) {
    Record().m_ATKOn200Kill = 0.03f;
    Record().m_ArmorOnGold = 0.1f;
    Record().m_Stat_Armor = 10;
    Record().m_SpeedUpOnPotion = 0.1f;
    Record().m_AutoReviveFullATK = true;
    RunState().m_KilledEnemiesTotal = 1234;
    RunState().m_CoinCollected = 2500;
    RunState().m_PotionPickedUp = 8;
    RunState().m_CountSaveMe = 1;
    HeroController& hero = Spawn();

    EXPECT_FLOAT_EQ(Live().m_Dmg, 118) << "six kill stacks";
    EXPECT_FLOAT_EQ(Live().m_Stat_Armor, 12) << "two gold stacks";
    EXPECT_FLOAT_EQ(Live().m_MoveSpeed, 4.8f) << "six potion stacks";
    EXPECT_FLOAT_EQ(hero.m_MoveSpeed, 4.8f) << "and the cached speed with them";
    EXPECT_FLOAT_EQ(Live().m_ATKBoostOnRevive, 0.15f) << "the first revive granted it";
    EXPECT_FLOAT_EQ(hero.m_ATKCache, 118 * 1.15f);

    // The two rebuilt stacks count as held. Without that, this pickup would add them a second
    // time; only the third thousand brings a new one, 10 × 1.3 = 13.
    RunState().m_CoinCollected = 2600;
    hero.OnHeroCollectGold();
    EXPECT_FLOAT_EQ(Live().m_Stat_Armor, 12);
    RunState().m_CoinCollected = 3000;
    hero.OnHeroCollectGold();
    EXPECT_FLOAT_EQ(Live().m_Stat_Armor, 13);
}

// The cap binds the speed alone. The seventh potion still heals 50 HP and still raises the saved
// count, while the speed stays at 3 × 1.6 = 4.8.
TEST_F(HeroHealingTest, PotionsHealEveryTimeAndAddSpeedUpToTheSixth) {
    Record().m_SpeedUpOnPotion = 0.1f;
    HeroController& hero = Spawn();
    Live().m_HP = 100;
    for (int i = 0; i < 6; ++i) hero.HealthPotionPickedUp();
    EXPECT_FLOAT_EQ(Live().m_HP, 400) << "5 % of the maximum each";
    EXPECT_FLOAT_EQ(hero.m_MoveSpeed, 4.8f) << "the speed follows each stack at once";
    hero.HealthPotionPickedUp();
    EXPECT_EQ(RunState().m_PotionPickedUp, 7);
    EXPECT_FLOAT_EQ(hero.m_MoveSpeed, 4.8f);
    EXPECT_FLOAT_EQ(Live().m_HP, 450);
}

TEST_F(HeroHealingTest, TheMapHPItemHealsInEightStepsWhenTheHeroWalksOverIt) {
    Spawn();
    Live().m_HP = 100;
    Node& item = Prefab<ItemHPController>::Load("LevelDesign/Items/ItemHPHolder")
                     .Instantiate({.position = Vec2{2, 0}})
                     .GetNode();
    m_Input->m_AxisVector = {1, 0};
    m_Input->m_AxisX = 1;
    // The wait ends in the frame in which the item switches itself off, so the HP read below holds
    // the first step and no later one.
    ASSERT_TRUE(RunUntil([&] { return !item.IsActiveSelf(); }, 2)) << "taken on contact with the body";
    m_Input->m_AxisVector = {0, 0};
    const float start = Live().m_HP;
    EXPECT_FLOAT_EQ(start, 162.5f) << "the first step at once: 500 / 8";
    // The other seven steps arrive after the item has gone inactive: 162.5 + 7 × 62.5 = 600.
    RunSeconds(2);
    EXPECT_FLOAT_EQ(Live().m_HP, 600);
}

TEST_F(HeroHealingTest, TheHPAndSpeedEffectsShowForTheirTimeAlone) {
    HeroController& hero = Spawn();
    // Each pair ties a play method to the effect it must show, so both run through the same checks
    // just before and just after their one second.
    for (const auto& [play, fx] : {std::pair{&HeroController::PlayFXHPUpFor, hero.m_FXHPUp},
                                   std::pair{&HeroController::PlayFXSpeedUpFor, hero.m_FXSpeedUp}}) {
        ASSERT_TRUE(fx);
        (hero.*play)(1);
        RunSeconds(0.9f);
        EXPECT_TRUE(fx->GetNode().IsActiveSelf());
        RunSeconds(0.2f);
        EXPECT_FALSE(fx->GetNode().IsActiveSelf());
    }
}

TEST_F(HeroHealingTest, ACaughtBoomerangCannotBeCaughtAgainForThreeSeconds) {
    Record().m_Stat_Boomerang_Collect = true;
    HeroController& hero = Spawn();
    // A refused catch starts no wait: the next call, made at once with a listener in place,
    // succeeds.
    EXPECT_FALSE(hero.PickupBoomerang()) << "no boomerang skill listens";
    hero.m_OnRecollectBoomerang = [] { return true; };
    EXPECT_TRUE(hero.PickupBoomerang());
    EXPECT_FALSE(hero.PickupBoomerang());
    RunSeconds(3.1f);
    EXPECT_TRUE(hero.PickupBoomerang());
}

// The killing hit takes the hero below half HP and switches both perks off. DoRespawn judges the
// HP anew, so the HP has to be restored before it is called; the perks then give 100 × 1.2 = 120
// and 3 × 1.5 = 4.5.
TEST_F(HeroHealingTest, AReviveThatRestoresHPRestoresTheHalfHPPerks) {
    Record().m_ATKUpHP50 = 0.2f;
    Record().m_SpeedUpHP50 = 0.5f;
    HeroController& hero = Spawn();
    Live().m_HP = 300;
    ASSERT_TRUE(hero.DoHittedByEnemies(Hit(300), nullptr));
    ASSERT_EQ(hero.m_CurrentState, HeroState::Die);
    EXPECT_FALSE(hero.m_IsHPUpper50);

    Live().m_HP = 1000;  // as the run's revive does
    hero.SetRespawnPos({0, 0}, true);
    hero.DoRespawn(0, true, false);
    EXPECT_TRUE(hero.m_IsHPUpper50);
    EXPECT_FLOAT_EQ(hero.m_ATKCache, 120);
    EXPECT_FLOAT_EQ(hero.m_MoveSpeed, 4.5f);
}

}  // namespace

namespace {

// The hero is built by hand here because the saved HP must go in between SetHeroData and
// StartMission. The first leaves it at full HP with the perk on; the second has to look again and
// find 300 of 1000, which leaves the plain speed of 3.
TEST_F(HeroHealingTest, AResumedRunStartsTheHalfHPPerksFromTheHPItSaved) {
    Record().m_SpeedUpHP50 = 0.5f;
    HeroController& hero = Prefab<HeroController>::Load(kKnight).Instantiate();
    hero.SetHeroData(m_Record, true);
    ASSERT_TRUE(hero.m_IsHPUpper50);
    hero.m_HeroDataCurrent->m_HP = 300;  // as a resumed run restores it
    hero.StartMission(true);
    EXPECT_FALSE(hero.m_IsHPUpper50);
    EXPECT_FLOAT_EQ(hero.m_MoveSpeed, 3);
}

}  // namespace
