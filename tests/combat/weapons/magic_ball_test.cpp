/*
 * Checks the magic ball and its evolved form by the health that enemies around the hero lose and
 * by the balls still out. The plain ball bursts on the nearest enemy or when its time is up; the
 * evolved one shoots a fan whose balls pass through those they hit. The skill is stopped soon
 * after a shot, which keeps new balls from coming while those in the air finish their course.
 */
#include "combat/weapons/magic_ball_skill.h"

#include "enemies/units/enemy_controller.h"
#include "weapon_fixture.h"

namespace {

class MagicBallTest : public WeaponTest {
protected:
    // With the attack fixed at 100, a hit costs the damage ratio times 100.
    MagicBallTest() { Hero().m_DmgSkillWithBuff = 100; }

    MagicBallSkill& Ball() { return Weapon<MagicBallSkill>(PerkType::MagicBall); }
    BallOfDestructionSkill& Evolved() { return Weapon<BallOfDestructionSkill>(PerkType::BallOfDestruction); }

    static int BallsOut() { return Out(MagicBallSkill::kBallPath) + Out(BallOfDestructionSkill::kBallPath); }
};

TEST_F(MagicBallTest, ABallBurstsOnTheNearestEnemyAndHurtsEveryoneAroundItOnce) {
    EnemyController& nearest = Enemy({3, 0}, 100000);
    EnemyController& beside = Enemy({3.4f, 1.0f}, 100000);
    EnemyController& away = Enemy({-6, 0}, 100000);
    RunFrames(2);
    Skills().ApplyActivePerkSkill(Shipped(PerkType::MagicBall));
    const float ratio = Ball().m_CurrentSkillStat.dmgRatio;
    RunSeconds(1.2f);
    EXPECT_FLOAT_EQ(nearest.m_HP, 100000 - ratio * 100);
    EXPECT_FLOAT_EQ(beside.m_HP, 100000 - ratio * 100) << "caught in the burst";
    EXPECT_FLOAT_EQ(away.m_HP, 100000);
    EXPECT_EQ(BallsOut(), 1) << "the burst plays out before the ball goes back";
    Skills().DeactiveSkill();
    RunSeconds(3);
    EXPECT_EQ(BallsOut(), 0);
}

TEST_F(MagicBallTest, WithNobodyNearABallBurstsAtTheEndOfItsTimeAndTheCooldownTakesOnlyThePerkCut) {
    Live().m_Stat_CooldownReduction = 0.5f;
    Live().m_Stat_CooldownReductionPerk = 0.9f;
    Skills().ApplyActivePerkSkill(Shipped(PerkType::MagicBall));
    const ActivePerkStat& row = Ball().m_CurrentSkillStat;
    // The perk cut of 0.9 is held at 0.75 and leaves a quarter. The other cut of 0.5 must not
    // count; if it did, an eighth would be left.
    EXPECT_NEAR(Ball().currentCooldown, row.cooldown * 0.25f, 1e-5f);
    Skills().DeactiveSkill();
    RunSeconds(row.duration - 0.1f);
    EXPECT_EQ(BallsOut(), 1);
    RunSeconds(0.2f);
    EXPECT_EQ(BallsOut(), 1) << "burst, its sparks still flying";
    RunSeconds(3);
    EXPECT_EQ(BallsOut(), 0);
}

TEST_F(MagicBallTest, AnEvolvedFanCentresOnTheNearestEnemyAndItsBallsPassThroughEveryoneOnTheirWay) {
    struct Case {
        int count;
        std::vector<float> angles;  // of the balls about the nearest enemy's direction
    };
    const Case cases[] = {{1, {0}}, {2, {-15, 15}}, {3, {-20, 0, 20}}};
    BallOfDestructionSkill& evolved = Evolved();
    const Shared<PerkModel> perk = Shipped(PerkType::BallOfDestruction);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.count);
        // The nearest straight above, so that its raised hit box lies on the line from the hero.
        Ref<EnemyController> nearest = Enemy({0, 2.5f}, 100000);
        std::vector<Ref<EnemyController>> onTheWay;
        // 90 degrees points straight up at the nearest enemy. These stand at 5.5, farther than its
        // 2.5, so the fan still centres on that one and each ball has to pass on to reach its own.
        for (const float angle : each.angles) onTheWay.emplace_back(Enemy(FromAngle(90 + angle) * 5.5f, 100000));
        // At 45 degrees this one is 25 degrees outside the widest ball, so a fan spread too far
        // would hurt it.
        Ref<EnemyController> aside = Enemy(FromAngle(90 + 45) * 5.5f, 100000);
        RunFrames(2);
        const Shared<PerkModel> row = perk->Clone();
        row->m_ActivePerkStats[0].projectileCount = each.count;
        // At speed 8 a ball covers 5.5 in about 0.7 s, well within the 1.2 s run below.
        row->m_ActivePerkStats[0].speed = 8;
        evolved.SetSkill(row);
        // SetSkill has already shot the first fan; stopping here prevents a second, which would
        // double the damage expected.
        Skills().DeactiveSkill();
        RunSeconds(1.2f);
        const float ratio = evolved.m_CurrentSkillStat.dmgRatio;
        for (size_t i = 0; i < onTheWay.size(); ++i) {
            EXPECT_FLOAT_EQ(onTheWay[i]->m_HP, 100000 - ratio * 100) << "ball " << i;
        }
        EXPECT_FLOAT_EQ(aside->m_HP, 100000);
        EXPECT_GT(BallsOut(), 0);
        m_Run->StopHeroSkill();
        EXPECT_EQ(BallsOut(), 0);
        evolved.DeactivateSkill();
        for (auto& enemy : onTheWay) Pool::Despawn(enemy->GetNode());
        Pool::Despawn(nearest->GetNode());
        Pool::Despawn(aside->GetNode());
    }
}

}  // namespace
