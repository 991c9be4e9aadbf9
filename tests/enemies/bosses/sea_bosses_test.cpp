#include "enemies/bosses/sea_bosses.h"
#include "boss_fight_fixture.h"
#include "enemies/boss_attacks/e_octopus_arrow_rain.h"
#include "engine/physics/body.h"
#include "engine/scene/pool.h"

namespace {

// After its second of aim the starfish rolls; with no line at all it takes the diagonal, faster by the root of two.
// A wall turns the line by reflection and the roll goes on at its speed until its range time is up; then the body
// stands upright again.
TEST_F(BossFightTest, AStarfishRollBouncesOffWallsUntilItsRangeIsRun) {
    auto& starfish = static_cast<Act22_Starfish1&>(SpawnBoss("act22_starfish1"));
    StarfishRollBehavior& roll = *starfish.m_RollingBehavior;
    roll.rangePunching = 20;
    ASSERT_TRUE(RunUntil([&] { return starfish.m_CurrentSkill.Get() == &roll; }, 60));
    const float aimed = Time::Now();
    ASSERT_TRUE(RunUntil([&] { return roll.isPunching; }, 2));
    EXPECT_NEAR(Time::Now() - aimed, 1, 0.05f) << "a second of aim, whether or not the marker locked";
    const float rolling = Time::Now();
    const float speed = starfish.m_MoveSpeed * roll.punchSpeedModifier;

    roll.m_Direction = {0, 0};
    RunFrames(2);
    EXPECT_NEAR(starfish.m_RigidBody->Velocity().x, speed, 0.01f);
    EXPECT_NEAR(starfish.m_RigidBody->Velocity().y, speed, 0.01f);

    roll.m_Direction = {-1, 0};
    ASSERT_TRUE(RunUntil([&] { return roll.m_Direction.x > 0; }, 8)) << "the left wall sends it back";
    EXPECT_NEAR(roll.m_Direction.x, 1, 0.05f);
    RunFrames(2);
    EXPECT_TRUE(roll.isPunching) << "a wall never cuts a roll short";
    EXPECT_NEAR(Length(starfish.m_RigidBody->Velocity()), speed, 0.05f);

    ASSERT_TRUE(RunUntil([&] { return !roll.IS_ACTIVE; }, 10));
    EXPECT_NEAR(Time::Now() - rolling, 20 / speed, 0.1f);
    EXPECT_EQ(starfish.m_SkeletonAnim->GetNode().LocalRotation(), 0);
    EXPECT_EQ(starfish.m_CurrentSkill.Get(), starfish.m_IdleBehavior);
}

// The spin turns one way or the other from use to use, for its whole loop, and ends once its end animation is over;
// its swirl hurts a hero whom the body does not touch.
TEST_F(BossFightTest, AStarfishSpinTurnsEitherWayForItsTime) {
    auto& starfish = static_cast<Act22_Starfish1&>(SpawnBoss("act22_starfish1"));
    StarfishCircularShoot& spin = *starfish.m_CircularShootBehavior;
    const float end = starfish.m_SkeletonAnim->DurationOf("skill2_end");
    bool left = false, right = false;
    for (int use = 0; use < 8; ++use) {
        ASSERT_TRUE(RunUntil([&] { return spin.IS_ACTIVE; }, 90));
        // The first time the hero stands beyond the body's touch but within the swirl.
        if (use == 0) m_Hero->GetNode().SetPosition(starfish.Position() + Vec2{1.5f, 0});
        const float hp = m_Hero->m_HeroDataCurrent->m_HP;
        ASSERT_TRUE(RunUntil([&] { return spin.m_CurrentState == WaitAndDoStuffBehavior::State::Do; }, 3));
        if (use == 0) EXPECT_EQ(m_Hero->m_HeroDataCurrent->m_HP, hp) << "the wind-up only warns";
        const float looping = Time::Now();
        RunFrames(3);
        const float angle = starfish.m_SkeletonAnim->GetNode().LocalRotation();
        (angle > 0 ? left : right) = true;
        ASSERT_TRUE(RunUntil([&] { return !spin.IS_ACTIVE; }, 10));
        EXPECT_NEAR(Time::Now() - looping, spin.m_TimeShootDuration + end, 0.1f);
        if (use == 0) EXPECT_LT(m_Hero->m_HeroDataCurrent->m_HP, hp) << "the swirl hurts";
        EXPECT_EQ(starfish.m_SkeletonAnim->GetNode().LocalRotation(), 0);
    }
    EXPECT_TRUE(left && right);
}

// Rains hunt on after the skill that sent them; one that ends by itself leaves the list, and the octopus's death ends
// every one still hunting.
TEST_F(BossFightTest, AnOctopusTakesItsHuntingRainsWithIt) {
    auto& octopus = static_cast<Act26_Octopus3&>(SpawnBoss("act26_octopus3"));
    octopus.m_ArrowRainChaseTime = 0.5f;
    octopus.SpawnArrowRain();
    octopus.m_ArrowRainChaseTime = 30;
    octopus.SpawnArrowRain();
    octopus.SpawnArrowRain();
    ASSERT_EQ(octopus.m_ArrowRainList.size(), 3u);
    ASSERT_TRUE(RunUntil([&] { return octopus.m_ArrowRainList.size() == 2; }, 5)) << "the short one's hunt ended";
    const std::vector<Ref<E_OctopusArrowRain>> hunting = octopus.m_ArrowRainList;
    EXPECT_TRUE(octopus.DoHitted(Hit(1e7f, 77)));
    EXPECT_TRUE(octopus.m_ArrowRainList.empty());
    for (const Ref<E_OctopusArrowRain>& rain : hunting) EXPECT_FALSE(rain->IsActive());
}

}  // namespace
