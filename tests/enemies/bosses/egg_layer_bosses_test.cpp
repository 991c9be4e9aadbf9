#include "enemies/bosses/egg_layer_bosses.h"
#include "boss_fight_fixture.h"
#include "enemies/bosses/egg_laying_behavior.h"
#include "enemies/bosses/moving_behaviors.h"
#include "enemies/bosses/punch_toward_behaviors.h"
#include "engine/animation/rig.h"
#include "engine/physics/body.h"
#include "engine/time/time.h"

namespace {

// The bug opens with a second of laying, then never changes step: 0.8 s of wandering, half a second of laying, its
// scuttle playing on while it lays.
TEST_F(BossFightTest, TheEggBugAlternatesWanderingAndLayingOnTheMove) {
    auto& bug = static_cast<Act3_Bug3&>(SpawnBoss("act3_bug3"));
    ASSERT_EQ(bug.m_CurrentSkill.Get(), bug.m_EggLayingBehavior);
    BossBehavior* current = bug.m_CurrentSkill.Get();
    float since = Time::Now();
    std::vector<std::pair<BossBehavior*, float>> steps;
    (void)RunUntil(
        [&] {
            if (bug.m_CurrentSkill.Get() != current) {
                steps.emplace_back(current, Time::Now() - since);
                current = bug.m_CurrentSkill.Get();
                since = Time::Now();
                if (current == bug.m_EggLayingBehavior) {
                    EXPECT_EQ(bug.m_SkeletonAnim->Current(0)->Name(), bug.GetAnimMove()) << "it lays on the move";
                    EXPECT_LT(Length(bug.m_RigidBody->Velocity()), 0.01f);
                }
            }
            return steps.size() >= 6;
        },
        10);
    ASSERT_EQ(steps.size(), 6u);
    EXPECT_NEAR(steps[0].second, 1, 0.05f) << "the opening laying";
    for (size_t i = 1; i < steps.size(); ++i) {
        const bool lays = i % 2 == 0;
        EXPECT_EQ(steps[i].first,
                  lays ? static_cast<BossBehavior*>(bug.m_EggLayingBehavior) : bug.m_MoveRandomlyBehavior);
        EXPECT_NEAR(steps[i].second, lays ? 0.5f : 0.8f, 0.05f);
    }
}

// At a speed of 4 the pangolin rolls its 60 units in 6 s whatever walls it meets: one met at 45 degrees sends it off
// at 45 degrees on the other side of the wall's normal. After the roll it rests, then wanders.
TEST_F(BossFightTest, APangolinRollsItsRangeBouncingOffWallsAndThenRests) {
    auto& pangolin = static_cast<Act10_Tete1&>(SpawnBoss("act10_tete1"));
    PangolinRoll& roll = *pangolin.m_RollingBehavior;
    roll.rangePunching = 60;
    ASSERT_TRUE(RunUntil([&] { return pangolin.m_CurrentSkill.Get() == &roll; }, 60));
    pangolin.m_MoveSpeed = 4;
    ASSERT_TRUE(RunUntil([&] { return roll.isPunching; }, 3));
    const float started = Time::Now();
    roll.m_Direction = Normalized(Vec2{1, 1});
    pangolin.SetPosition({kHalfWidth - 2, 0});
    bool bounced = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (!bounced && roll.m_Direction.x < 0) {
                bounced = true;
                EXPECT_NEAR(roll.m_Direction.x, -std::sqrt(0.5f), 1e-3f);
                EXPECT_NEAR(roll.m_Direction.y, std::sqrt(0.5f), 1e-3f);
            }
            return !roll.isPunching;
        },
        8));
    EXPECT_TRUE(bounced) << "the right wall turns it";
    EXPECT_NEAR(Time::Now() - started, 6, 0.05f);
    EXPECT_TRUE(Inside(pangolin.Position()));
    ASSERT_TRUE(RunUntil([&] { return pangolin.m_CurrentSkill.Get() != &roll; }, 3));
    EXPECT_EQ(pangolin.m_CurrentSkill.Get(), pangolin.m_IdleBehavior);
    const float rested = Time::Now();
    ASSERT_TRUE(RunUntil([&] { return pangolin.m_CurrentSkill.Get() == pangolin.m_MoveRandomlyBehavior; }, 2));
    EXPECT_GE(Time::Now() - rested, 0.2f - 0.02f);
    EXPECT_LE(Time::Now() - rested, 0.8f + 0.02f);
}

}  // namespace
