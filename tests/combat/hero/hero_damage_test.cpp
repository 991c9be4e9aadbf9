/*
 * Follows a hit on the hero from intake to aftermath: reductions, dodge, immortality, knockback,
 * side effects, death and respawn. DoHittedByEnemies is the main intake and leaves a short
 * immortality behind, so tests that land a second hit through it first call WaitOutImmortality.
 * DoHitted is a separate path with its own reading of the armor and reduction stats, and it starts
 * no immortality. Stats that Spawn must see go into Record() beforehand; the rest are set on
 * Live() before the hit.
 */
#include "combat/damage/dam_fx.h"
#include "combat/hero/hero_test.h"
#include "enemies/units/enemy_controller.h"
#include "engine/core/random.h"
#include "engine/scene/message_bus.h"
#include "engine/scene/template.h"
#include "foundation/events/notification_key.h"

namespace {

// One hit through the main intake, with the stats it meets.
struct IntakeCase {
    const char* name;
    float damage;
    DamType type = DamType::Bullet;
    // On this path 50 halves a hit, and 900 still lets a tenth through, which is the cap.
    float armor = 0;
    // The general reduction and the one for the hit's type add up and are capped at 0.9. The
    // perk's works on what is left: 1000 with 0.5 + 0.6 gives 100, and a perk of 0.5 makes it 50.
    float reduceAll = 0, reduceMelee = 0, reduceGunner = 0, reducePerk = 0;
    EnemyRank attacker = EnemyRank::Mob;
    float reduceAttackerRank = 0;  // on the rank of `attacker`
    // Charges that bullets use up and melee hits don't: with three of them a bullet of 100 costs
    // 70 HP and leaves two.
    int armorBulletStack = 0;
    // Counts at half health or below: of 1000 HP, 500 is low enough and 501 is not.
    float armorUpHP50 = 0;
    float hpBefore = 1000;
    // Has no default, so every row must state it. The fraction is cut off, not rounded: 10.7 costs
    // 10 HP.
    float lost;  // whole hit points
    int stackAfter = 0;
};

void PrintTo(const IntakeCase& c, std::ostream* os) {
    *os << c.name;
}

class HeroIntakeTest : public HeroTest, public testing::WithParamInterface<IntakeCase> {};

TEST_P(HeroIntakeTest, ReductionsApplyInTheirOrderAndHPLosesTheTruncatedDamage) {
    const IntakeCase& c = GetParam();
    // These two perks are set on the record before the hero is spawned from it; the stats below go
    // straight to the current values that the hit meets.
    Record().m_ArmorBulletMode = c.armorBulletStack > 0;
    Record().m_ArmorUpHP50 = c.armorUpHP50;
    HeroController& hero = Spawn();
    Live().m_HP = c.hpBefore;
    Live().m_Stat_Armor = c.armor;
    Live().m_Stat_ReduceDmgAll = c.reduceAll;
    Live().m_Stat_ReduceDmgMelee = c.reduceMelee;
    Live().m_Stat_ReduceDmgGunner = c.reduceGunner;
    Live().m_Stat_ReduceDmgAllPerk = c.reducePerk;
    Live().m_ArmorBulletStack = c.armorBulletStack;
    (c.attacker == EnemyRank::Boss ? Live().m_Stat_ReduceDmgBoss : Live().m_Stat_ReduceDmgMob) = c.reduceAttackerRank;
    EnemyController& attacker = Enemy({5, 0}, c.attacker);

    // Holds the damage after reductions but before the cut to whole points. For 10.7 the listener
    // and the statistics get 10.7 while the HP falls by 10.
    float seen = -1;
    hero.m_OnHitted.Add(&hero, [&](const DamModel& hit) { seen = hit.m_Dam; });
    const float receivedBefore = RunState().m_DmgReceived;
    ASSERT_TRUE(hero.DoHittedByEnemies(Hit(c.damage, c.type), &attacker));

    EXPECT_FLOAT_EQ(c.hpBefore - Live().m_HP, c.lost);
    EXPECT_NEAR(RunState().m_DmgReceived - receivedBefore, seen, 1e-4) << "the statistics take the damage unrounded";
    EXPECT_NEAR(hero.m_InRoomHPLoss, seen, 1e-4);
    EXPECT_FLOAT_EQ(hero.m_OriginDamReceive, c.damage) << "the raw damage, before any reduction";
    EXPECT_EQ(Live().m_ArmorBulletStack, c.stackAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HeroIntakeTest,
    testing::Values(
        IntakeCase{.name = "Plain", .damage = 100, .lost = 100},
        IntakeCase{.name = "FractionTruncates", .damage = 10.7f, .lost = 10},
        IntakeCase{.name = "Armor50Halves", .damage = 100, .armor = 50, .lost = 50},
        IntakeCase{.name = "ArmorCapsAtNinetyPercent", .damage = 100, .armor = 900, .lost = 10},
        IntakeCase{.name = "ReductionsCapAtNinety",
                   .damage = 100,
                   .type = DamType::Melee,
                   .reduceAll = 0.5f,
                   .reduceMelee = 0.6f,
                   .lost = 10},
        IntakeCase{.name = "PerkReductionAfterTheCap",
                   .damage = 1000,
                   .type = DamType::Melee,
                   .reduceAll = 0.5f,
                   .reduceMelee = 0.6f,
                   .reducePerk = 0.5f,
                   .lost = 50},
        IntakeCase{.name = "GunnerReductionSkipsMelee",
                   .damage = 100,
                   .type = DamType::Melee,
                   .reduceGunner = 0.5f,
                   .lost = 100},
        IntakeCase{.name = "BossAttackerRank",
                   .damage = 100,
                   .attacker = EnemyRank::Boss,
                   .reduceAttackerRank = 0.2f,
                   .lost = 80},
        IntakeCase{
            .name = "ArmorBulletStackSpendsOne", .damage = 100, .armorBulletStack = 3, .lost = 70, .stackAfter = 2},
        IntakeCase{.name = "MeleeLeavesTheArmorBulletStack",
                   .damage = 100,
                   .type = DamType::Melee,
                   .armorBulletStack = 3,
                   .lost = 100,
                   .stackAfter = 3},
        IntakeCase{.name = "LowHPArmor", .damage = 100, .armorUpHP50 = 0.3f, .hpBefore = 500, .lost = 70},
        IntakeCase{.name = "LowHPArmorOffAboveHalf", .damage = 100, .armorUpHP50 = 0.3f, .hpBefore = 501, .lost = 100}),
    [](const testing::TestParamInfo<IntakeCase>& info) { return std::string(info.param.name); });

using HeroDamageTest = HeroTest;

TEST_F(HeroDamageTest, ATakenHitLeavesAShortImmortalityThatAbsorbsTheNext) {
    HeroController& hero = Spawn();
    ASSERT_TRUE(hero.DoHittedByEnemies(Hit(100), nullptr));
    EXPECT_TRUE(hero.IS_IMMORTAL);
    EXPECT_FALSE(hero.m_ZombieTargetAttack->CAN_ATTACK) << "enemies are told the hero cannot be attacked";
    // True means that the hit was used up, not that it hurt: the HP stays at 900. A caller that
    // needs the loss has to look at the HP.
    EXPECT_TRUE(hero.DoHittedByEnemies(Hit(100), nullptr)) << "absorbed";
    EXPECT_TRUE(hero.DoHitted(100, false)) << "absorbed by the plain path too";
    EXPECT_FLOAT_EQ(Live().m_HP, 900);

    WaitOutImmortality();
    EXPECT_FALSE(hero.IS_IMMORTAL);
    EXPECT_TRUE(hero.m_ZombieTargetAttack->CAN_ATTACK);
    ASSERT_TRUE(hero.DoHittedByEnemies(Hit(100), nullptr));
    EXPECT_FLOAT_EQ(Live().m_HP, 800);
}

TEST_F(HeroDamageTest, TheFlatPathTakesEachHitOnceAndStartsNoImmortality) {
    HeroController& hero = Spawn();
    // The main path takes armor in whole numbers such as 50, and general reduction as a share.
    // Here it is the other way about: armor is a share and the reduction is in flat points.
    Live().m_Stat_Armor = 0.2f;  // a fraction on this path
    Live().m_Stat_ReduceDmgAll = 5;
    const DamModel hit = Hit(100, DamType::Melee);
    ASSERT_TRUE(hero.DoHitted(hit, nullptr));
    EXPECT_FLOAT_EQ(Live().m_HP, 925) << "100 x 0.8 - 5";
    EXPECT_FALSE(hero.IS_IMMORTAL);
    // The repeat is known by the hit's identity, not by its numbers: a new Hit with the same
    // damage and type is taken on the next line.
    EXPECT_FALSE(hero.DoHitted(hit, nullptr)) << "the same identity again";
    EXPECT_TRUE(hero.DoHitted(Hit(100, DamType::Melee), nullptr));
    EXPECT_FLOAT_EQ(Live().m_HP, 850);

    // 100 x 0.8 - 1000 would be far below zero and would heal the hero, so the floor of 10 applies
    // and 850 becomes 840.
    Live().m_Stat_ReduceDmgAll = 1000;
    ASSERT_TRUE(hero.DoHitted(Hit(100), nullptr));
    EXPECT_FLOAT_EQ(Live().m_HP, 840) << "never below a tenth of the raw damage";
}

TEST_F(HeroDamageTest, HitsPassTheHeroByWhileItCannotBeHitAndAreAbsorbedWhileKnockedBack) {
    HeroController& hero = Spawn();
    hero.SetCanHitted(false);
    // False tells the caller that the hit went past the hero, while a hit during a knockback gives
    // true because it was absorbed. Neither changes the HP or the tally of raw damage.
    EXPECT_FALSE(hero.DoHittedByEnemies(Hit(100), nullptr));
    EXPECT_FALSE(hero.DoHitted(Hit(100), nullptr));
    EXPECT_FALSE(hero.DoHitted(100, true));
    hero.SetCanHitted(true);

    hero.IS_KNOCKING_BACK = true;
    EXPECT_TRUE(hero.DoHittedByEnemies(Hit(100), nullptr));
    hero.IS_KNOCKING_BACK = false;

    m_Run->IS_ENDED_GAME = true;
    EXPECT_FALSE(hero.DoHittedByEnemies(Hit(100), nullptr));
    m_Run->IS_ENDED_GAME = false;
    EXPECT_FLOAT_EQ(Live().m_HP, 1000);
    EXPECT_FLOAT_EQ(hero.m_OriginDamReceive, 0);
}

TEST_F(HeroDamageTest, ADodgedHitCountsAsReceivedAndHurtsNothing) {
    Record().m_Stat_DodgeChance = 1;
    HeroController& hero = Spawn();
    EXPECT_FALSE(hero.DoHittedByEnemies(Hit(100), nullptr));
    EXPECT_FLOAT_EQ(Live().m_HP, 1000);
    // The raw damage is tallied before the dodge is drawn, so it shows 100 although no HP was
    // lost.
    EXPECT_FLOAT_EQ(hero.m_OriginDamReceive, 100);
    EXPECT_FALSE(hero.IS_IMMORTAL);

    Live().m_Stat_DodgeChance = -0.5f;
    Live().m_Stat_Adrenaline = 1;
    Live().m_HP = 500;
    // Half of the HP is gone, so an adrenaline of 1 adds 0.5, which cancels the -0.5 exactly.
    EXPECT_FLOAT_EQ(hero.GetDodgeChance(), 0) << "adrenaline adds the share of HP lost";
}

TEST_F(HeroDamageTest, HalfHPFlagFollowsHitsAndRecomputesTheBoostedStats) {
    Record().m_SpeedUpHP50 = 0.5f;
    Record().m_ATKUpHP50 = 0.2f;
    HeroController& hero = Spawn();
    EXPECT_TRUE(hero.m_IsHPUpper50) << "a fresh hero is at full health";
    // 100 x 1.2 = 120 and 3 x 1.5 = 4.5 from the start. The hit leaves 400 of 1000 HP and must
    // take both bonuses away; the heal to 600 brings them back. Crossing the half has to trigger
    // the recomputation, since both values are cached.
    EXPECT_FLOAT_EQ(hero.m_ATKCache, 120);
    EXPECT_FLOAT_EQ(hero.m_MoveSpeed, 4.5f);

    ASSERT_TRUE(hero.DoHittedByEnemies(Hit(600), nullptr));
    EXPECT_FALSE(hero.m_IsHPUpper50);
    EXPECT_FLOAT_EQ(hero.m_ATKCache, 100);
    EXPECT_FLOAT_EQ(hero.m_MoveSpeed, 3);

    hero.HealHero(200, false);
    EXPECT_TRUE(hero.m_IsHPUpper50);
    EXPECT_FLOAT_EQ(hero.m_ATKCache, 120);
}

TEST_F(HeroDamageTest, AStunningHitFreezesTheHeroForASecond) {
    HeroController& hero = Spawn();
    DamModel hit = Hit(10);
    hit.m_IsStunned = true;
    ASSERT_TRUE(hero.DoHittedByEnemies(hit, nullptr));
    EXPECT_TRUE(hero.m_OnFreezing);
    EXPECT_FLOAT_EQ(hero.m_SkeletonAnim->m_TimeScale, 0);
    RunSeconds(1.1f);
    EXPECT_FALSE(hero.m_OnFreezing);
    EXPECT_FLOAT_EQ(hero.m_SkeletonAnim->m_TimeScale, 1);
}

TEST_F(HeroDamageTest, ImmortalityEndsAfterThreeSecondsUnlessTheHeroCannotDie) {
    HeroController& hero = Spawn();
    // Ten seconds are asked for, but the immortality is cut at three. CAN_NOT_DIE lifts that cut,
    // as the second half shows.
    hero.DoImmortal(10);
    RunSeconds(3.2f);
    EXPECT_FALSE(hero.IS_IMMORTAL);

    hero.CAN_NOT_DIE = true;
    hero.DoImmortal(10);
    RunSeconds(3.2f);
    EXPECT_TRUE(hero.IS_IMMORTAL);
}

TEST_F(HeroDamageTest, AResumeCutsShortAnImmortalityAboutToEnd) {
    HeroController& hero = Spawn();
    // Keeps the immortality from ending by itself, so that the resume must be what ends it. At 2.7
    // s just 0.3 s of the three remain.
    hero.CAN_NOT_DIE = true;
    hero.DoImmortal(10);
    RunSeconds(2.7f);
    hero.DoPause();
    hero.DoResume();
    EXPECT_FALSE(hero.IS_IMMORTAL) << "less than half a second of the three was left";
    EXPECT_TRUE(hero.m_CanControl);
}

TEST_F(HeroDamageTest, AKnockbackPushesTheHeroAndGivesControlBack) {
    HeroController& hero = Spawn();
    // The limit is squared, so 100 allows ten units. That is far enough for the push to end by
    // time here and not by distance.
    hero.m_SqrMaxKnockbackRange = 100;
    hero.DoKnockBack(1, {1, 0}, true);
    EXPECT_TRUE(hero.IS_KNOCKING_BACK);
    EXPECT_FALSE(hero.m_CanControl);
    EXPECT_FALSE(hero.CAN_HITTED);
    RunSeconds(0.1f);
    EXPECT_GT(hero.Position().x, 0.05f) << "pushed along the direction";
    EXPECT_LE(Length(hero.m_RigidBody->Velocity()), hero.m_MaxKnockbackSpeed + 1e-3f);
    // Two clocks run from the push: control returns after a quarter of a second, the hero can be
    // hit again after half a second. At 0.3 s the first has ended and the second has not; at 0.55
    // s both have.
    RunSeconds(0.2f);
    EXPECT_FALSE(hero.IS_KNOCKING_BACK) << "a quarter of a second at most";
    EXPECT_TRUE(hero.m_CanControl);
    EXPECT_FALSE(hero.CAN_HITTED);
    RunSeconds(0.25f);
    EXPECT_TRUE(hero.CAN_HITTED) << "hittable again half a second after the push";
}

TEST_F(HeroDamageTest, AKnockbackStopsOnceItHasCarriedTheHeroItsRange) {
    // Starts away from the origin on purpose: a distance measured from the origin would be past
    // the limit of 0.1 units at once and stop the push before it moved the hero.
    HeroController& hero = Spawn({2, 0});
    hero.m_SqrMaxKnockbackRange = 0.01f;
    hero.DoKnockBack(1, {0, 1}, true);
    ASSERT_TRUE(RunUntil([&] { return !hero.IS_KNOCKING_BACK; }, 0.2f)) << "before its quarter second is up";
    EXPECT_GE(SqrLength(hero.Position() - Vec2{2, 0}), 0.01f) << "measured from where it began";
}

TEST_F(HeroDamageTest, DeathStopsTheHeroAndOnlyAForcedRespawnRevivesIt) {
    HeroController& hero = Spawn({1, 1});
    int died = 0;
    // Comparing addresses makes the count rise only if the event passes this very hero.
    hero.m_OnHeroDie.Add(&hero, [&](HeroController& who) { died += &who == &hero; });
    ASSERT_TRUE(hero.DoHittedByEnemies(Hit(5000), nullptr));
    EXPECT_EQ(hero.m_CurrentState, HeroState::Die);
    EXPECT_FLOAT_EQ(Live().m_HP, 0);
    EXPECT_FALSE(hero.IS_ALIVE);
    EXPECT_FALSE(hero.m_RigidBody->IsSimulated());
    EXPECT_EQ(died, 1);
    EXPECT_FALSE(hero.DoHittedByEnemies(Hit(10), nullptr)) << "the dead take no hits";

    // Without force a dead hero stays dead, so a respawn meant for a fall can't revive it by
    // accident.
    hero.DoRespawn(0, false, false);
    EXPECT_EQ(hero.m_CurrentState, HeroState::Die) << "refused without force";

    int revived = 0;
    MessageBus::AddReceiver(&hero, NotificationKey::OnHeroRevive, [&] { ++revived; });
    // The HP must be restored before the forced respawn, as death left it at 0.
    Live().m_HP = 500;  // as the run's revive does
    hero.SetRespawnPos({3, 0}, true);
    hero.DoRespawn(0.5f, true, false);
    EXPECT_EQ(revived, 1);
    EXPECT_TRUE(hero.IS_IMMORTAL);
    EXPECT_TRUE(hero.m_WaitRespawn);
    RunSeconds(0.6f);
    EXPECT_FALSE(hero.m_WaitRespawn);
    EXPECT_EQ(hero.m_CurrentState, HeroState::Idle);
    EXPECT_TRUE(hero.IS_ALIVE && hero.m_CanControl && hero.m_RigidBody->IsSimulated());
    EXPECT_NEAR(hero.Position().x, 3, 1e-3);
    EXPECT_FALSE(hero.IS_IMMORTAL) << "the end of the respawn resets the buffs, immortality with them";

    // The stick is tried only after the pause has lifted, since the countdown holds the run until
    // then.
    ASSERT_TRUE(RunUntil([&] { return !InGameManager::IS_PAUSE; }, 3)) << "the run counts down after a respawn";
    m_Input->m_AxisVector = {0, 1};
    RunSeconds(0.5f);
    EXPECT_GT(hero.Position().y, 1) << "the stick steers the revived hero";
}

TEST_F(HeroDamageTest, ASurvivedFallPutsTheHeroBackAtItsRespawnPoint) {
    HeroController& hero = Spawn({4, 2});
    // The spawn point {4, 2} serves as the respawn point when none is set, so the hero is moved
    // off it first to make the return visible.
    hero.SetPosition({9, 9});
    DamModel fall = Hit(100);
    fall.m_DamType = DamType::Chasm;
    ASSERT_TRUE(hero.DoHitted(fall, nullptr));
    // Needs no force, because the hero survived the fall. The checks at 1.2 s and 1.7 s lie on
    // either side of the 1.5 s wait.
    hero.DoRespawn(1.5f, false, false);
    EXPECT_FALSE(hero.m_CanControl);
    RunSeconds(1.2f);
    EXPECT_FALSE(hero.m_CanControl) << "no control while falling";
    RunSeconds(0.5f);
    EXPECT_TRUE(hero.m_CanControl);
    EXPECT_NEAR(hero.Position().x, 4, 1e-3);
    EXPECT_NEAR(hero.Position().y, 2, 1e-3);
}

TEST_F(HeroDamageTest, TheDefenseIdlePenaltyEatsOnePercentEachSecond) {
    // The test sets both the Defense play type and the idle flag before the spawn. The first loss
    // falls between 1.9 s and 3.1 s, and one more follows within the next second, each 1% of 1000
    // HP.
    RunState().m_GameplayType = PlayType::Defense;
    InGameManager::IS_DEFENSE_IDLE_HP_LOSS = true;
    Spawn();
    RunSeconds(1.9f);
    EXPECT_FLOAT_EQ(Live().m_HP, 1000);
    RunSeconds(1.2f);
    EXPECT_FLOAT_EQ(Live().m_HP, 990);
    RunSeconds(1.0f);
    EXPECT_FLOAT_EQ(Live().m_HP, 980);
}

}  // namespace

namespace {

TEST_F(HeroDamageTest, AChanceOfNoneStillDodgesAboutOneHitInAHundred) {
    Record().m_Stat_DodgeChance = 0;
    HeroController& hero = Spawn();
    // A fixed seed repeats the same draws on each run, so the tolerances below can't fail by
    // chance now and then.
    Random::Seed(7);
    int dodged = 0;
    for (int i = 0; i < 10000; ++i) dodged += hero.DoDodge();
    EXPECT_NEAR(dodged, 100, 40) << "a draw of 0 dodges";

    hero.m_IsRunning = true;
    Base().m_DodgeOnMove = 0.5f;
    dodged = 0;
    for (int i = 0; i < 10000; ++i) dodged += hero.DoDodge();
    // With a chance of 0.5 the draws from 0 up to and including 50 dodge, 51 values in a hundred,
    // hence 5100 of 10000 and not 5000.
    EXPECT_NEAR(dodged, 5100, 250) << "running adds its own chance";
}

TEST_F(HeroDamageTest, ASideEffectKeepsOneObjectPerKindOnTheHeroUntilItDies) {
    HeroController& hero = Spawn();
    DamModel burn = Hit(10);
    // No ticks, whose hits would leave the hero immortal for the next blow.
    burn.m_DamEffect = {.m_Type = DamEffect::Fire, .m_EffectTime = 3, .m_EffectValue = 0, .m_Value = 5};
    ASSERT_TRUE(hero.DoHittedByEnemies(burn, nullptr));
    // Without this wait the immortality left by the first hit would absorb the second one, and the
    // list would hold one effect for the wrong reason.
    WaitOutImmortality();
    ASSERT_TRUE(hero.DoHittedByEnemies(burn, nullptr));
    ASSERT_EQ(hero.m_ListAppliedDamFX.size(), 1u) << "the second burn restarts the first";
    // Held in a reference of its own, because death empties the list and the object must still be
    // looked at afterwards.
    const Ref<DamFX> fire = hero.m_ListAppliedDamFX.front();
    EXPECT_EQ(fire->GetNode().Parent(), &hero.GetNode());

    DamModel chill = Hit(10);
    chill.m_DamEffect = {.m_Type = DamEffect::Ice, .m_EffectTime = 2};
    WaitOutImmortality();
    ASSERT_TRUE(hero.DoHittedByEnemies(chill, nullptr));
    EXPECT_EQ(hero.m_ListAppliedDamFX.size(), 2u) << "ice has an object of its own";
    EXPECT_TRUE(hero.m_IsSlowedDown);

    hero.DoDie();
    EXPECT_TRUE(hero.m_ListAppliedDamFX.empty());
    EXPECT_FALSE(fire->GetNode().IsActiveSelf()) << "back in its pool";
}

}  // namespace
