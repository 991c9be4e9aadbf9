/*
 * Drives InGameManager's static functions against a live run scene and checks pausing, time scale,
 * enemy targeting, hero switching and the camera view. The pause flag and the time scale are
 * global, so they outlive a scene and carry from one step of a test to the next. Tests that
 * measure the run's clock set m_IsStartMission first, then compare the clock's progress with the
 * real time that RunSeconds plays. Targeting tests place their nodes at chosen distances, so the
 * expected target follows from plain subtraction.
 */
#include "run/core/in_game_manager.h"

#include "combat/hero/hero_forced_illusion_controller.h"
#include "enemies/defense/defense_target.h"
#include "run/run_scene_fixture.h"

namespace {

class InGameManagerTest : public RunSceneTest {
protected:
    // Runs the scene for `seconds` of real time and says how far the run's clock moved.
    float RunTimerFor(float seconds) {
        // The difference is taken, not the clock itself, so several measurements can follow each
        // other in one test. At double speed a call with 1 returns about 2, and during a pause it
        // returns 0.
        const float before = m_Scene->GetTimer();
        RunSeconds(seconds);
        return m_Scene->GetTimer() - before;
    }
};

TEST_F(InGameManagerTest, APauseHoldsTheRunAndTheCountdownResumesItOnRealTime) {
    HeroController& hero = MakeHero();
    m_Scene->m_IsStartMission = true;
    EXPECT_GT(RunTimerFor(0.5f), 0.4f);

    InGameManager::PauseGame();
    // Pauses do not nest: after two calls to PauseGame a single ResumeGame(0) is enough to let the
    // run, the time scale and the hero go.
    InGameManager::PauseGame();
    EXPECT_TRUE(InGameManager::IS_PAUSE);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(hero.IS_PAUSE);
    InGameManager::ResumeGame(0);
    EXPECT_FALSE(InGameManager::IS_PAUSE);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(hero.IS_PAUSE);

    // Three whole seconds of countdown, during which the run's clock stands still.
    InGameManager::PauseGame();
    InGameManager::ResumeGame(3);
    EXPECT_TRUE(m_Scene->IsCountingDownResume());
    // The countdown advances although the run's clock does not. After 2.9 of 3 seconds
    // m_TimerResume still reads 1, and the pause flag stays up until the last second is over,
    // which the next 0.2 seconds cover.
    EXPECT_EQ(RunTimerFor(2.9f), 0);
    EXPECT_TRUE(InGameManager::IS_PAUSE);
    EXPECT_EQ(m_Scene->m_TimerResume, 1);
    RunSeconds(0.2f);
    EXPECT_FALSE(InGameManager::IS_PAUSE);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(hero.IS_PAUSE);
}

TEST_F(InGameManagerTest, ANewRunSceneEndsAPauseLeftFromBefore) {
    InGameManager::PauseGame();
    m_Scene->GetNode().Destroy();
    RunFrames();
    // Proves that destroying the scene leaves the pause in place. Without this check the
    // expectations below could pass even if the new scene had done nothing.
    ASSERT_TRUE(InGameManager::IS_PAUSE);
    m_Scene = Node::Create("Run").Add<InGameBase>();
    EXPECT_FALSE(InGameManager::IS_PAUSE);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(InGameManagerTest, APauseDuringTheCountdownStopsItUntilTheNextResume) {
    MakeHero();
    m_Scene->m_IsStartMission = true;
    InGameManager::PauseGame();
    InGameManager::ResumeGame(1);
    RunSeconds(0.5f);
    InGameManager::PauseGame();  // a menu opened just after a revive
    EXPECT_FALSE(m_Scene->IsCountingDownResume());
    // Half a second of the countdown was left when the second pause came. Waiting 2 seconds would
    // expose a countdown that was still running underneath.
    EXPECT_EQ(RunTimerFor(2), 0);
    EXPECT_TRUE(InGameManager::IS_PAUSE);

    InGameManager::ResumeGame(0);
    EXPECT_FALSE(InGameManager::IS_PAUSE);
    EXPECT_GT(RunTimerFor(0.5f), 0.4f);
}

TEST_F(InGameManagerTest, DoubleSpeedAndSlowMotionMultiply) {
    m_Scene->m_IsStartMission = true;
    m_Scene->UpdateSwitchX2SpeedState();
    EXPECT_EQ(Manager().GAME_SPEED, 2);
    EXPECT_EQ(Time::Scale(), 2);
    EXPECT_NEAR(RunTimerFor(1), 2, 0.05f);

    InGameManager::DoSlowMotionStart();
    // GAME_SPEED is still 2 here, so 0.3 is the resulting scale and not the slow-motion share of
    // it, which is 0.3 / 2 = 0.15. Ending slow motion must therefore return to 2, not to 1.
    EXPECT_FLOAT_EQ(Time::Scale(), 0.3f);
    InGameManager::DoSlowMotionEnd();
    EXPECT_EQ(Time::Scale(), 2);
    // A resume with no pause to hand over ends slow motion too.
    InGameManager::DoSlowMotionStart();
    InGameManager::ResumeGame(0);
    EXPECT_EQ(Time::Scale(), 2);

    m_Scene->UpdateSwitchX2SpeedState();
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(InGameManagerTest, EnemiesPickTheNearestDecoyOrDefendedTargetOrTheHero) {
    HeroController& hero = MakeHero({0, 0});
    // The controller is added while its node is inactive, so m_ZombieTargetAttack is already set
    // when the node becomes active. The target sits on a child at the decoy's own position.
    const auto decoy = [&](Vec2 position) -> ZombieTargetAttack& {
        Node& node = Node::Create("Decoy");
        node.SetPosition(position);
        ZombieTargetAttack& target = node.AddChild("Target").Add<ZombieTargetAttack>();
        node.SetActive(false);
        node.Add<HeroForcedIllusionController>().m_ZombieTargetAttack = target;
        node.SetActive(true);
        return target;
    };
    const auto guarded = [&](Vec2 position) -> ZombieTargetAttack& {
        Node& node = Node::Create("Guarded");
        node.SetPosition(position);
        DefenseTarget& target = node.Add<DefenseTarget>();
        target.m_ZombieTargetAttack = node.AddChild("Target").Add<ZombieTargetAttack>();
        m_Scene->m_ListDefenseTargets.emplace_back(target);
        return *target.m_ZombieTargetAttack;
    };
    // Both enemies stand at x = 10, which puts the hero 10 units away, the guarded points below at
    // 15 and 4, and the decoy at 20.
    EnemyController& mob = MakeEnemy(EnemyRank::Mob, {10, 0});
    EnemyController& elite = MakeEnemy(EnemyRank::Elite, {10, 0});
    EXPECT_EQ(InGameManager::FindTargetAttack(mob), hero.m_ZombieTargetAttack.Get());

    ZombieTargetAttack& far = guarded({-5, 0});
    ZombieTargetAttack& near = guarded({6, 0});
    // The point at 6 is nearer than the hero, yet defended targets count for nothing until the
    // run's type is Defense.
    EXPECT_EQ(InGameManager::FindTargetAttack(elite), hero.m_ZombieTargetAttack.Get()) << "a standard run";
    Run().m_GameplayType = PlayType::Defense;
    EXPECT_EQ(InGameManager::FindTargetAttack(elite), &near);
    EXPECT_EQ(InGameManager::FindTargetAttack(mob), &near);
    // On a tie the later one wins.
    ZombieTargetAttack& tie = guarded({14, 0});
    EXPECT_EQ(InGameManager::FindTargetAttack(mob), &tie);
    (void)far;

    // Decoys draw mobs only, even in a defence run.
    ZombieTargetAttack& lure = decoy({30, 0});
    EXPECT_EQ(m_Scene->m_ListForcedIllusion.size(), 1);
    // The decoy wins at 20 units over a guarded point at 4, so for a mob decoys come before
    // distance to defended targets.
    EXPECT_EQ(InGameManager::FindTargetAttack(mob), &lure);
    EXPECT_EQ(InGameManager::FindTargetAttack(elite), &tie);
    // The controller is on the parent, so that node is switched off. It leaves the scene's list at
    // once, with no frame run in between.
    lure.GetNode().Parent()->SetActive(false);
    EXPECT_TRUE(m_Scene->m_ListForcedIllusion.empty());
    EXPECT_EQ(InGameManager::FindTargetAttack(mob), &tie);
}

TEST_F(InGameManagerTest, ChangingTargetsKeepsAMobOnItsOwnTargetOutsideDefence) {
    // The first row is the one case that keeps its target. Each later row changes a single
    // condition of it, so a failure points to the condition that broke.
    struct Case {
        const char* name;
        EnemyRank rank;
        PlayType play;
        bool targetIsHero;
        bool forcedDistance;
        bool keeps;
    };
    const Case cases[] = {
        {"a mob on a plain target", EnemyRank::Mob, PlayType::Standard, false, false, true},
        {"a mob on a hero's point", EnemyRank::Mob, PlayType::Standard, true, false, false},
        {"a mob on a forced-distance point", EnemyRank::Mob, PlayType::Standard, false, true, false},
        {"a mob in a defence run", EnemyRank::Mob, PlayType::Defense, false, false, false},
        {"an elite", EnemyRank::Elite, PlayType::Standard, false, false, false},
        {"a boss", EnemyRank::Boss, PlayType::Standard, false, false, false},
    };
    HeroController& hero = MakeHero();
    for (const Case& c : cases) {
        Run().m_GameplayType = c.play;
        EnemyController& enemy = MakeEnemy(c.rank);
        ZombieTargetAttack& own = Node::Create("Own").Add<ZombieTargetAttack>();
        own.IS_HERO = c.targetIsHero;
        own.IS_FORCED_DISTANCE = c.forcedDistance;
        enemy.m_TargetAttack = own;
        InGameManager::ChangeTargetAttack(enemy);
        // The enemy is given the current hero in every row, including the one where its target
        // stays as it was.
        EXPECT_EQ(enemy.m_Hero.Get(), &hero) << c.name;
        EXPECT_EQ(enemy.m_TargetAttack.Get(), c.keeps ? &own : hero.m_ZombieTargetAttack.Get()) << c.name;
    }

    // Without a hero, an elite keeps what it had.
    Run().m_GameplayType = PlayType::Standard;
    Manager().m_Hero = {};
    EnemyController& elite = MakeEnemy(EnemyRank::Elite);
    ZombieTargetAttack& own = Node::Create("Own").Add<ZombieTargetAttack>();
    elite.m_TargetAttack = own;
    InGameManager::ChangeTargetAttack(elite);
    EXPECT_EQ(elite.m_TargetAttack.Get(), &own);
}

TEST_F(InGameManagerTest, SwitchingHeroesHandsOverPlaceAndFacing) {
    HeroController& first = MakeHero({3, 4});
    HeroController& second = MakeHero();
    first.StartControl(true);
    first.m_MoveDirect = MoveDirect::Left;
    // Alive but created without MakeHero, so being outside the party is what gets it refused, not
    // being dead.
    HeroController& stranger = Node::Create("Stranger").Add<HeroController>();
    stranger.IS_ALIVE = true;
    int retargets = 0;
    // Counts the change notices: the three refused switches must send none, and the one that
    // succeeds exactly one.
    InGameManager::AddChangeTargetNotify(*m_Scene, [&] { ++retargets; });

    EXPECT_FALSE(Manager().SwitchHero(first)) << "the one in play";
    EXPECT_FALSE(Manager().SwitchHero(stranger)) << "outside the party";
    second.IS_ALIVE = false;
    EXPECT_FALSE(Manager().SwitchHero(second)) << "dead";
    EXPECT_EQ(retargets, 0);
    EXPECT_EQ(Manager().m_Hero.Get(), &first);

    second.IS_ALIVE = true;
    ASSERT_TRUE(Manager().SwitchHero(second));
    EXPECT_EQ(Manager().m_Hero.Get(), &second);
    EXPECT_EQ(m_Scene->m_Hero.Get(), &second);
    // The second hero was made without a position, so these coordinates can only have come from
    // the first.
    EXPECT_EQ(second.Position(), Vec2(3, 4));
    EXPECT_EQ(second.m_MoveDirect, MoveDirect::Left);
    EXPECT_TRUE(second.m_CanControl);
    EXPECT_FALSE(first.IsActive());
    EXPECT_FALSE(first.IS_ACTIVE);
    EXPECT_EQ(retargets, 1);
}

TEST_F(InGameManagerTest, TheCameraDecidesWhatIsInView) {
    m_Camera->m_WidthToView = 10;
    m_Camera->m_HeightToView = 20;
    // A view 10 wide and 20 high reaches 5 and 10 from its centre. The edge itself counts as
    // inside, so the exact corner passes and 5.1 does not.
    EXPECT_TRUE(InGameManager::CheckPointInsideCamera({5, 10}));
    EXPECT_FALSE(InGameManager::CheckPointInsideCamera({5.1f, 0}));
    // An offset narrows the view by half of it on every side.
    EXPECT_FALSE(InGameManager::CheckPointInsideCamera({5, 0}, 1));
    // With an offset of 1 the half width drops from 5 to 4.5, and that new edge is still inside.
    EXPECT_TRUE(InGameManager::CheckPointInsideCamera({4.5f, 0}, 1));
    // The point is random, so one draw would prove little.
    for (int i = 0; i < 20; ++i)
        EXPECT_TRUE(InGameManager::CheckPointInsideCamera(InGameManager::GetPointInsideCamera()));
    // With no camera nothing is in view, not even the origin, and the random point falls back to
    // (0, 0).
    m_Camera->GetNode().Destroy();
    RunFrames();
    EXPECT_FALSE(InGameManager::CheckPointInsideCamera({0, 0}));
    EXPECT_EQ(InGameManager::GetPointInsideCamera(), Vec2(0, 0));
}

}  // namespace
