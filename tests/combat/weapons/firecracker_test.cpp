// A small firecracker homes in whole turns: 18 degrees at most, once a tenth of a second.

#include <cmath>

#include "combat/weapons/firecracker_bullet.h"
#include "combat/weapons/firecracker_skill.h"
#include "enemies/units/enemy_controller.h"
#include "engine/time/time.h"
#include "weapon_fixture.h"

namespace {

using FirecrackerTest = WeaponTest;

TEST_F(FirecrackerTest, ASmallOneTurnsEighteenDegreesATenthOfASecond) {
    EnemyController& enemy = Enemy({0, 6}, 1e6f);
    RunFrames(2);
    const Ref<FirecrackerBullet_Small> small =
        Prefab<FirecrackerBullet_Small>::Load(FirecrackerSkill::kSmallPaths[0]).Spawn({0, 0}, 0);
    ASSERT_TRUE(small);
    small->m_Hero = Hero();
    small->m_DmgRatio = 1;
    small->m_Range = 100;
    small->Launch({1, 0}, 2, enemy);  // the enemy lies a quarter turn to its left

    float heading = 0, lastTurn = Time::Now();
    int turns = 0;
    while (turns < 3) {
        RunFrames(1);
        ASSERT_TRUE(small->IS_ACTIVE);
        const float now = AngleOf(small->m_MoveDirection);
        if (std::abs(now - heading) < 1e-3f) continue;
        EXPECT_NEAR(now - heading, 18, 1e-3f) << "a whole turn towards the enemy";
        if (turns > 0) EXPECT_GE(Time::Now() - lastTurn, 0.1f - 1e-4f) << "no sooner than a tenth after the last";
        heading = now;
        lastTurn = Time::Now();
        ++turns;
    }
    EXPECT_NEAR(AngleOf(small->m_MoveDirection), 54, 1e-3f);
}

}  // namespace
