/*
 * Steers the Knight by writing the stick's axis straight into the input handler, then steps the
 * run and checks state, velocity, facing and position. The later tests cover the heal that running
 * earns and the enemy queries used for aiming. The axis stays as written until the next Push, so a
 * hero keeps walking through each following RunSeconds until {0, 0} is pushed. Distances follow
 * from a move speed of 3 units a second.
 */
#include <cmath>

#include "combat/hero/hero_test.h"
#include "enemies/units/enemy_controller.h"

namespace {

using HeroMovingTest = HeroTest;

// Gives the handler a unit vector, as a full push would, whatever the length of the direction.
// Zero is passed through as it is because it has no direction to normalize. m_AxisX must go along
// with the vector, so set both here and not by hand.
void Push(HeroControlEventHandler& input, Vec2 direction) {
    input.m_AxisVector = direction == Vec2{0, 0} ? direction : Normalized(direction);
    input.m_AxisX = input.m_AxisVector.x;
}

// A push of {1, 1} must not be faster than a straight one: the velocity has length 3, so each axis
// covers about 2.12 units in the second.
TEST_F(HeroMovingTest, APushedStickWalksAtTheMoveSpeedInAnyDirectionAndReleasingItStops) {
    HeroController& hero = Spawn();
    Push(*m_Input, {1, 1});
    RunSeconds(1);
    EXPECT_EQ(hero.m_CurrentState, HeroState::Run);
    EXPECT_NEAR(Length(hero.m_RigidBody->Velocity()), 3, 1e-3);
    EXPECT_NEAR(hero.Position().x, hero.Position().y, 1e-3);
    EXPECT_NEAR(Length(hero.Position()), 3, 0.1f);
    EXPECT_TRUE(hero.m_MovingDirector->IsActiveSelf());

    Push(*m_Input, {0, 0});
    RunFrames(3);
    EXPECT_EQ(hero.m_CurrentState, HeroState::Idle);
    EXPECT_EQ(hero.m_RigidBody->Velocity(), (Vec2{0, 0}));
    EXPECT_FALSE(hero.m_MovingDirector->IsActiveSelf());
}

TEST_F(HeroMovingTest, ReversedMovementWalksTheOtherWayAndLockedMovementRunsOnTheSpot) {
    HeroController& hero = Spawn();
    hero.REVERSE_MOVEMENT = true;
    Push(*m_Input, {1, 0});
    RunSeconds(0.5f);
    EXPECT_LT(hero.Position().x, -1);
    // The recorded direction is the one walked and not the one pushed: the stick points right
    // throughout.
    EXPECT_EQ(hero.m_MoveDirect, MoveDirect::Left);

    hero.REVERSE_MOVEMENT = false;
    hero.LOCK_MOVEMENT = true;
    const Vec2 before = hero.Position();
    RunSeconds(0.5f);
    EXPECT_EQ(hero.m_CurrentState, HeroState::Run) << "the run animation goes on";
    EXPECT_NEAR(Length(hero.Position() - before), 0, 1e-3);
}

// Facing and walking are separate. With a target on the right and the stick to the left, the hero
// keeps looking right and is marked as moving back; a positive x scale of the holder means facing
// right.
TEST_F(HeroMovingTest, TheHeroFacesItsTargetAndWalksBackwardAwayFromIt) {
    HeroController& hero = Spawn();
    EnemyController& enemy = Enemy({4, 0});
    hero.SetTargetAim(enemy.GetNode());
    Push(*m_Input, {-1, 0});
    RunSeconds(0.3f);
    EXPECT_EQ(hero.m_TowardDirect, MoveDirect::Right);
    EXPECT_TRUE(hero.m_IsMoveBack);
    EXPECT_GT(hero.m_SpineHolder->LocalScale().x, 0);

    hero.EndAiming();
    RunSeconds(0.1f);
    EXPECT_EQ(hero.m_TowardDirect, MoveDirect::Left) << "with no target it faces the way it walks";
    EXPECT_LT(hero.m_SpineHolder->LocalScale().x, 0);
    EXPECT_FALSE(hero.m_IsMoveBack);

    Push(*m_Input, {0, 1});
    RunFrames(2);
    EXPECT_EQ(hero.m_MoveDirect, MoveDirect::Left) << "straight up counts as left";
}

// One heal is 10 % of 1000, so 100 HP. The two checks at 1.4 s and 1.6 s enclose the moment it
// falls due. As stopping clears the count, several runs shorter than 1.5 s never add up to a heal.
TEST_F(HeroMovingTest, RegenerationWhileMovingHealsEveryOneAndAHalfSecondsOfRunning) {
    Record().m_RegenWhileMoving = 0.1f;
    HeroController& hero = Spawn();
    Live().m_HP = 500;
    Push(*m_Input, {1, 0});
    RunSeconds(1.4f);
    EXPECT_FLOAT_EQ(Live().m_HP, 500) << "the count fills twice a step, so a heal is due after 1.5 s";
    RunSeconds(0.2f);
    EXPECT_FLOAT_EQ(Live().m_HP, 600);
    Push(*m_Input, {0, 0});
    RunFrames(2);
    EXPECT_FLOAT_EQ(hero.m_CountTimeMoving, 0) << "stopping starts the count again";
}

// The three enemies that must be skipped stand nearer than any valid one, so a query that forgot a
// condition would return one of them. That is also why a radius of 1.5 finds nothing.
TEST_F(HeroMovingTest, TargetQueriesSkipWhatCannotBeFocusedAndWhatLiesOnTheRadius) {
    HeroController& hero = Spawn();
    EnemyController& dead = Enemy({0.5f, 0});
    dead.IS_ALIVE = false;
    EnemyController& unfocusable = Enemy({0.6f, 0});
    unfocusable.CAN_FOCUS = false;
    EnemyController& switchedOff = Enemy({0.7f, 0});
    switchedOff.SetActive(false);
    EnemyController& near = Enemy({2, 0});
    Enemy({3, 0});
    Enemy({5, 0});  // on the radius

    EXPECT_EQ(hero.GetClosestInRadius(5), &near);
    EXPECT_EQ(hero.GetClosestInRadius(0), nullptr);
    EXPECT_EQ(hero.GetClosestInRadius(1.5f), nullptr);
    // The pick is random, so one draw proves little. If the enemy at 5 took part in an even draw
    // among three, twenty draws would miss it only about 3 times in 10,000.
    for (int i = 0; i < 20; ++i) {
        const EnemyController* picked = hero.GetRandomEnemy(5);
        ASSERT_NE(picked, nullptr);
        EXPECT_LT(picked->Position().x, 4) << "only the two inside";
    }
}

}  // namespace
