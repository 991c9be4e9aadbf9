// The rolling rocks: where the one rock goes, what a level changes on it, what the thorn ball sheds, and that a
// stopped skill lets go of its rock.

#include <algorithm>

#include "combat/active/massive_rock.h"
#include "combat/active/massive_rock_skill.h"
#include "combat/active/shedding_rock.h"
#include "combat/active/thorn_ball_bullet.h"
#include "combat/weapons/weapon_fixture.h"
#include "enemies/units/enemy_controller.h"
#include "engine/physics/body.h"

namespace {

// With a skill attack of 100 and one accessor for the skill, the tests can follow a single rock
// through launch, level-up and stop.
class MassiveRockTest : public WeaponTest {
protected:
    MassiveRockTest() { Hero().m_DmgSkillWithBuff = 100; }

    MassiveRockSkill& Rock() { return Weapon<MassiveRockSkill>(PerkType::MassiveRock); }
};

TEST_F(MassiveRockTest, TheRockLeavesAlongTheDiagonalOfTheNearestEnemysQuarter) {
    // Each component of a unit diagonal, the square root of one half, so direction times speed has
    // the full speed as its length.
    constexpr float kD = 0.70710677f;
    struct Case {
        std::optional<Vec2> enemy;
        Vec2 direction;
    };
    // Only the signs of the enemy's offset matter: (4, -1) and (1, -4) both send the rock down and
    // right. With no enemy, or with one at x = 0 straight above, it goes up and right.
    for (const Case& c : {Case{std::nullopt, {kD, kD}}, Case{Vec2{-3, 2}, {-kD, kD}}, Case{Vec2{4, -1}, {kD, -kD}},
                          Case{Vec2{-2, -5}, {-kD, -kD}}, Case{Vec2{0, 25}, {kD, kD}}}) {
        // The label 99 marks the case without an enemy.
        SCOPED_TRACE(c.enemy ? c.enemy->x : 99);
        Ref<EnemyController> enemy;
        if (c.enemy) enemy = Enemy(*c.enemy);
        RunFrames(1);
        Skills().ApplyActivePerkSkill(Shipped(PerkType::MassiveRock));
        ASSERT_TRUE(Rock().m_RockInstance);
        EXPECT_NEAR(
            Distance(Rock().m_RockInstance->m_Rigidbody->Velocity(), c.direction * Rock().m_CurrentSkillStat.speed), 0,
            1e-3f);
        m_Run->StopHeroSkill();
        Rock().DeactivateSkill();
        Skills().m_ListActiveSkill.clear();
        // Destroyed at once, so that it cannot be the nearest enemy in the next case.
        if (enemy) enemy->GetNode().DestroyNow();
    }
}

TEST_F(MassiveRockTest, ALevelMakesTheSameRockLargerAndStrongerWithoutChangingItsVelocity) {
    Skills().ApplyActivePerkSkill(Shipped(PerkType::MassiveRock));
    const Ref<MassiveRock> rock = Rock().m_RockInstance;
    ASSERT_TRUE(rock);
    RunSeconds(0.2f);
    // Read after 0.2 s of rolling and compared with no frame between, so a difference could only
    // come from the level-up.
    const Vec2 velocity = rock->m_Rigidbody->Velocity();
    Skills().ApplyActivePerkSkill(Shipped(PerkType::MassiveRock));
    ASSERT_EQ(Rock().m_Level, 2);
    // The level-up must reuse the rock already out; size and ratio are then written onto that same
    // object.
    EXPECT_EQ(Rock().m_RockInstance, rock);
    EXPECT_FLOAT_EQ(rock->GetNode().LocalScale().x, Rock().m_CurrentSkillStat.size);
    EXPECT_FLOAT_EQ(rock->m_DmgRatio, Rock().m_CurrentSkillStat.dmgRatio);
    EXPECT_NEAR(Distance(rock->m_Rigidbody->Velocity(), velocity), 0, 1e-3f);
}

// A stopped skill lets go of its rock: the pool may hand that object to someone else, whom a later stop or level-up
// of this skill must leave alone.
TEST_F(MassiveRockTest, AStoppedSkillForgetsItsRockAndLaunchesANewOneWhenSwitchedOnAgain) {
    Skills().ApplyActivePerkSkill(Shipped(PerkType::MassiveRock));
    MassiveRockSkill& skill = Rock();
    skill.StopSkill();
    EXPECT_FALSE(skill.m_RockInstance);
    EXPECT_EQ(Out(MassiveRockSkill::kRockPath), 0);

    // Plays the pool's next customer: it spawns from the same template and may well receive the
    // very object the skill just gave back.
    const Ref<MassiveRock> other = skill.m_MassiveRockPrefab.Spawn({5, 5});
    // A ratio of 7 is a marker that a level-up reaching the wrong rock would overwrite.
    other->m_DmgRatio = 7;
    other->StartMove({1, 0}, 1);
    // The skill holds no rock now, so this second stop must do nothing to the other one, and the
    // level-up has to launch its own.
    skill.StopSkill();
    skill.LevelUp();
    EXPECT_TRUE(other->IS_ACTIVE);
    EXPECT_EQ(Out(MassiveRockSkill::kRockPath), 2) << "the level-up launched a rock of its own";
    EXPECT_FLOAT_EQ(other->m_DmgRatio, 7);
    EXPECT_NE(skill.m_RockInstance, other);
    // Ended by hand, because the skill does not own it.
    other->End();
}

TEST_F(MassiveRockTest, FourThornsATurnLeaveUpLeftDownAndRightWithAQuarterOfTheRatioAtTwiceTheSpeed) {
    Shared<PerkModel> perk = Shipped(PerkType::ThornBall)->Clone();
    perk->m_ActivePerkStats[0].projectileCount = 4;
    // Keeps the ball rolling well past the 1.6 s watched below.
    perk->m_ActivePerkStats[0].duration = 5;
    Skills().ApplyActivePerkSkill(perk);
    auto& skill = Weapon<ThornBallSkill>(PerkType::ThornBall);
    ASSERT_TRUE(skill.m_RockInstance);
    const float speed = skill.m_RockInstance->m_Speed;
    // Thorns come 0.5 s apart, so four span 1.5 s and fit in, while a fifth would need 2 s.
    RunSeconds(1.6f);
    std::vector<Ref<ThornBallBullet>> thorns = FindAllOfType<ThornBallBullet>();
    ASSERT_EQ(thorns.size(), 4u);
    // Ordered by launch time, since the test checks the sequence: each thorn leaves 90 degrees
    // counterclockwise of the one before.
    std::ranges::sort(thorns, [](const auto& a, const auto& b) { return a->m_StartTime < b->m_StartTime; });
    const Vec2 expected[] = {{0, 1}, {-1, 0}, {0, -1}, {1, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(Distance(thorns[i]->m_MoveDirection, expected[i]), 0, 1e-4f) << i;
        EXPECT_NEAR(thorns[i]->m_StartTime - thorns[0]->m_StartTime, 0.5f * i, 0.05f) << i;
        // The ratio is shared among the thorns of a turn: with four, a ratio of 2 would give 0.5
        // each.
        EXPECT_FLOAT_EQ(thorns[i]->m_DmgRatio, skill.m_CurrentSkillStat.dmgRatio / 4);
        EXPECT_FLOAT_EQ(thorns[i]->m_Speed, speed * 2);
    }
}

}  // namespace
