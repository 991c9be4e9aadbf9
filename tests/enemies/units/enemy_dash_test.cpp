#include "enemies/units/e_dash.h"
#include "enemies/units/e_melee_dmg_box.h"
#include "enemy_fixture.h"
#include "engine/animation/rig.h"

namespace {

class DashTest : public EnemyTest {
protected:
    E_Dash& Dasher(float cooldown) {
        auto& dasher = static_cast<E_Dash&>(Spawn("act1_boar3", {-6, 0}, {.hp = 100, .dmgMelee = 5, .moveSpeed = 1}));
        dasher.m_ZombieData->m_CoolDownATK = cooldown;
        dasher.m_TimeDash = 0.5f;
        return dasher;
    }
    // Measured over the next tenth of a second.
    float Speed(const EnemyController& enemy) {
        const Vec2 from = enemy.Position();
        RunSeconds(0.1f);
        return Distance(enemy.Position(), from) / 0.1f;
    }
};

// The cycle: a chase at its own speed while the cooldown runs, then a dash at 2.5 times that speed for its time.
TEST_F(DashTest, ADasherChasesThenDashesForItsTime) {
    // It first aims after its re-aim time, 0.4 s.
    E_Dash& dasher = Dasher(0.8f);
    RunSeconds(0.5f);
    EXPECT_FALSE(dasher.m_IsDashing);
    EXPECT_NEAR(Speed(dasher), 1, 0.1f);
    ASSERT_TRUE(RunUntil([&] { return dasher.m_IsDashing; }, 0.5f));
    EXPECT_NEAR(Speed(dasher), 2.5f, 0.15f);
    EXPECT_EQ(dasher.m_CurrentState, ZombieState::Attack);
    ASSERT_TRUE(RunUntil([&] { return !dasher.m_IsDashing; }, 0.6f));
    RunSeconds(0.05f);
    EXPECT_NEAR(Speed(dasher), 1, 0.1f);
}

// No cooldown, no dash; a death, or a new life after an expiry in mid-dash, ends the dash.
TEST_F(DashTest, ADashEndsWithItsLife) {
    E_Dash& never = Dasher(0);
    RunSeconds(1);
    EXPECT_FALSE(never.m_IsDashing);
    never.ForceDie();

    E_Dash& killed = Dasher(0.1f);
    ASSERT_TRUE(RunUntil([&] { return killed.m_IsDashing; }, 1));
    killed.ForceDie();
    EXPECT_FALSE(killed.m_IsDashing);
    RunSeconds(3);

    E_Dash& expired = Dasher(0.1f);
    expired.m_TimeDash = 10;
    ASSERT_TRUE(RunUntil([&] { return expired.m_IsDashing; }, 1));
    expired.Expire(false);
    RunSeconds(3);
    ASSERT_FALSE(expired.GetNode().IsActive());
    E_Dash& reborn = Dasher(5);
    ASSERT_EQ(&reborn, &expired);
    EXPECT_FALSE(reborn.m_IsDashing);
    RunSeconds(0.5f);
    EXPECT_NEAR(Speed(reborn), 1, 0.1f);
}

}  // namespace

namespace {

// A dash-and-slash enemy ends each dash with a stroke along its way, mirrored when it heads left; one killed in
// mid-dash does not strike.
TEST_F(DashTest, ADashEndsInASlashMirroredToTheLeft) {
    for (const auto& [x, mirrored] : std::vector<std::pair<float, bool>>{{-6, false}, {6, true}}) {
        SCOPED_TRACE(x);
        auto& wolf =
            static_cast<E_DashAndShoot&>(Spawn("act2_wolf1", {x, 0}, {.hp = 100, .dmgMelee = 5, .moveSpeed = 1}));
        wolf.m_ZombieData->m_CoolDownATK = 0.5f;
        wolf.m_TimeDash = 0.3f;
        Node& slash = wolf.m_MeleeDmgBox->GetNode();
        ASSERT_TRUE(RunUntil([&] { return wolf.m_IsDashing; }, 1));
        EXPECT_FALSE(slash.IsActive());
        ASSERT_TRUE(RunUntil([&] { return slash.IsActive(); }, 0.5f));
        EXPECT_EQ(wolf.m_MeleeDmgBox->m_Effect->Scale().y < 0, mirrored);
        ASSERT_TRUE(RunUntil([&] { return wolf.m_IsDashing; }, 1));
        wolf.ForceDie();
        RunSeconds(0.5f);
        EXPECT_FALSE(slash.IsActive());
        RunSeconds(2);
    }
}

}  // namespace
