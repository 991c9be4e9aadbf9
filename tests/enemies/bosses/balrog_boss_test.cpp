#include <set>

#include "boss_fight_fixture.h"
#include "enemies/bosses/balrog_boss.h"
#include "enemies/bosses/punch_toward_behaviors.h"
#include "enemies/bosses/troll_shockwave_attack_behavior.h"

namespace {

// What follows a pause, a walk or a slash, with the hero just within reach of the sword or just beyond it.
TEST_F(BossFightTest, TheBalrogSlashesOnlyAtAHeroWithinReachAndChargesAfterEverySlash) {
    auto& balrog = static_cast<Act9_Balrog1&>(SpawnBoss("act9_balrog1"));
    const float reach = balrog.m_CheckDistance;  // as its row tunes it
    const struct {
        BossBehavior* ended;
        float distance;
        std::set<const BossBehavior*> next;
    } kCases[] = {
        {balrog.m_IdleBehavior, reach - 0.1f, {balrog.m_SlashBehavior}},
        {balrog.m_IdleBehavior, reach + 0.1f, {balrog.m_MovingBehavior}},
        {balrog.m_MovingBehavior, reach - 0.1f, {balrog.m_SlashBehavior}},
        {balrog.m_MovingBehavior, reach + 0.1f, {balrog.m_PunchBehavior, balrog.m_TrollGroundAttack}},
        {balrog.m_SlashBehavior, 1.0f, {balrog.m_PunchBehavior}},
        {balrog.m_PunchBehavior, 1.0f, {balrog.m_IdleBehavior}},
    };
    for (const auto& row : kCases) {
        SCOPED_TRACE(row.distance);
        balrog.GetNode().SetPosition(m_Hero->Position() + Vec2{row.distance, 0});
        if (balrog.m_CurrentSkill) balrog.m_CurrentSkill->IS_ACTIVE = false;
        balrog.EndSkill(*row.ended);
        EXPECT_TRUE(row.next.contains(balrog.m_CurrentSkill.Get()));
    }
}

// The slash follows the hero until its lock event and then keeps its facing to the end; the next slash turns again.
// Its blade hurts through the area that the animation switches on after the lock, out of reach of the body's touch.
// The strike into the ground fires the gun twice and never a third time.
TEST_F(BossFightTest, TheBalrogsSlashLocksItsAimAndItsStrikeFiresTwice) {
    auto& balrog = static_cast<Act9_Balrog1&>(SpawnBoss("act9_balrog1"));
    BalrogSlashBehavior& slash = *balrog.m_SlashBehavior;
    for (int use = 0; use < 2; ++use) {
        ASSERT_TRUE(RunUntil([&] { return balrog.m_CurrentSkill.Get() == &slash || !slash.IS_ACTIVE; }, 1));
        m_Hero->GetNode().SetPosition(balrog.Position() + Vec2{1.7f, 0});
        if (balrog.m_CurrentSkill) balrog.m_CurrentSkill->IS_ACTIVE = false;
        balrog.SwitchBehavior(slash, false, 0);
        const float hp = m_Hero->m_HeroDataCurrent->m_HP;
        ASSERT_TRUE(RunUntil([&] { return balrog.m_TowardDirect == MoveDirect::Right; }, 1)) << "it turns to the hero";
        ASSERT_TRUE(RunUntil([&] { return slash.isLockAim; }, 2));
        EXPECT_EQ(m_Hero->m_HeroDataCurrent->m_HP, hp) << "nothing hurts before the blade comes down";
        if (use == 0) {
            ASSERT_TRUE(RunUntil([&] { return !slash.IS_ACTIVE; }, 2));
            EXPECT_LT(m_Hero->m_HeroDataCurrent->m_HP, hp) << "the blade cuts";
        } else {
            m_Hero->GetNode().SetPosition(balrog.Position() - Vec2{1.7f, 0});
            ASSERT_TRUE(RunUntil([&] { return !slash.IS_ACTIVE; }, 2));
            EXPECT_EQ(balrog.m_TowardDirect, MoveDirect::Right) << "it kept its facing once locked";
        }
        m_Hero->GetNode().SetPosition(balrog.Position() - Vec2{1.7f, 0});
    }

    TrollShockwaveAttackBehavior& strike = *balrog.m_TrollGroundAttack;
    int volleys = 0;
    strike.OnShootProjectile = [&volleys] { ++volleys; };
    if (balrog.m_CurrentSkill) balrog.m_CurrentSkill->IS_ACTIVE = false;
    balrog.SwitchBehavior(strike, false, 0);
    ASSERT_TRUE(RunUntil([&] { return !strike.IS_ACTIVE; }, 5));
    RunSeconds(1);
    EXPECT_EQ(volleys, 2);
}

}  // namespace
