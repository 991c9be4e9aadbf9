#include <set>
#include <typeindex>

#include "boss_fight_fixture.h"
#include "enemies/boss_attacks/bug_eggs.h"
#include "enemies/boss_attacks/troll_ground_shockwave.h"
#include "enemies/bosses/charge_and_shoot_bosses.h"
#include "enemies/bosses/egg_laying_behavior.h"
#include "enemies/bosses/punch_toward_behaviors.h"
#include "enemies/bosses/shooting_behaviors.h"
#include "enemies/bosses/summon_behaviors.h"
#include "enemies/bosses/troll_bosses.h"
#include "enemies/bosses/troll_shockwave_attack_behavior.h"
#include "enemies/projectiles/e_bullet_controller.h"
#include "enemies/traps/e_poisonous_smoke.h"
#include "enemies/units/zombie_dam_box.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/pool.h"
#include "foundation/world/layers.h"
#include "rules/field/map/map_controller_generate.h"
#include "run/modes/story/mission_story_mode_controller.h"
#include "run/state/game_data_manager.h"

namespace {

// A boss killed in the middle of a skill starts its next life clean: the skill that its death started is over, and
// the contact box that a skill switched off and raised is back as the template made it.
TEST_F(BossFightTest, AReusedBossStartsWithNoSkillRunningAndItsContactAsMade) {
    BossController& boss = SpawnBoss("act1_golem1");
    const float madeTouch = boss.m_ZombieDamBox->m_DmgTouchModifier;
    ASSERT_TRUE(
        RunUntil([&] { return boss.m_CurrentSkill.Get() == static_cast<Act1_Golem1&>(boss).m_PunchBehavior; }, 60));
    boss.m_ZombieDamBox->SetDmgTouchModifier(4);
    boss.m_ZombieDamBox->SetEnabled(false);
    ASSERT_TRUE(boss.DoHitted(Hit(1e7f, 1)));
    const Ref<BossBehavior> startedByDeath = boss.m_CurrentSkill;
    ASSERT_TRUE(startedByDeath && startedByDeath->IS_ACTIVE) << "the death's end of the charge chose the pause";
    ASSERT_TRUE(RunUntil([&] { return !boss.IsActive(); }, 5));

    BossController& again = SpawnBoss("act1_golem1");
    ASSERT_EQ(&again, &boss) << "the pool gives the same boss back";
    EXPECT_FALSE(startedByDeath->IS_ACTIVE);
    EXPECT_EQ(again.m_CurrentSkill.Get(), static_cast<Act1_Golem1&>(again).m_MovingBehavior);
    EXPECT_TRUE(again.m_ZombieDamBox->IsEnabled());
    EXPECT_EQ(again.m_ZombieDamBox->m_DmgTouchModifier, madeTouch);
}

// Summons come in across the square arena with the run's stats for their kind, and leave the list as they die.
TEST_F(BossFightTest, ASummonBringsMinionsIntoTheArenaAndForgetsThoseThatDie) {
    auto& worm = static_cast<Act10_Worm3&>(SpawnBoss("act10_worm3"));
    SummonCloneBehavior& summon = *worm.m_SummonCloneBehavior;
    summon.summonCount = 3;
    worm.SwitchBehavior(summon, true, 1);
    ASSERT_EQ(summon.enemiesSummoned.size(), 3u);
    const Shared<ZombieModel> kind = GameDataManager::GetEnemyData("act10_miniworm1");
    for (const Ref<EnemyController>& minion : summon.enemiesSummoned) {
        EXPECT_TRUE(Inside(minion->Position()));
        EXPECT_EQ(minion->m_ZombieData->m_EnemyNameCode, EnemyNameCode::act10_miniworm1);
        EXPECT_TRUE(minion->m_NotFromGroup) << "nothing is dropped for a summon";
        EXPECT_EQ(minion->m_TargetAttack.Get(), m_Hero->m_ZombieTargetAttack.Get());
        EXPECT_FLOAT_EQ(minion->m_ZombieData->m_HP, summon.m_HP);
    }
    EXPECT_GT(summon.m_HP, 0);
    EXPECT_FLOAT_EQ(summon.m_MoveSpeed,
                    kind->m_MoveSpeed * GameDataManager::getInstance().GetRoundScales(EnemyRank::Mob).moveSpeed);

    const Ref<EnemyController> first = summon.enemiesSummoned.front();
    first->DoHitted(Hit(1e6f, 50));
    EXPECT_EQ(summon.enemiesSummoned.size(), 2u) << "a minion that dies is no longer tracked";

    InGameManager::getInstance().CAN_SPAWN_ENEMY = false;
    const size_t tracked = summon.enemiesSummoned.size();
    summon.SummonEnemies();
    EXPECT_EQ(summon.enemiesSummoned.size(), tracked) << "a run that forbids spawning gets no summons";
    InGameManager::getInstance().CAN_SPAWN_ENEMY = true;

    const std::vector<Ref<EnemyController>> left = summon.enemiesSummoned;
    summon.KillAllSummons();
    EXPECT_TRUE(summon.enemiesSummoned.empty());
    for (const Ref<EnemyController>& minion : left) EXPECT_FALSE(minion->IS_ALIVE);
}

// A swarm puts one minion at each offset of its formation round each of its points near the boss.
TEST_F(BossFightTest, ASwarmFormationBringsOneMinionPerOffset) {
    BossController& boss = SpawnBoss("act1_golem1");
    SummonSwarmBehavior swarm(boss, EnemyNameCode::act10_miniworm1, 2);
    swarm.spawnPositions = {{-0.5f, 0}, {0.5f, 0}, {0, 0.5f}};
    swarm.StartSkill(true, 1);
    EXPECT_EQ(swarm.enemiesSummoned.size(), 6u);
    for (const Ref<EnemyController>& minion : swarm.enemiesSummoned) EXPECT_TRUE(Inside(minion->Position()));
    swarm.KillAllSummons();
}

// A boss takes a damage instance once, nothing before it has come in, and no freeze; a hit that takes it to exactly
// nothing kills it, and the callbacks passed with that hit are called at its death and at its disappearance.
TEST_F(BossFightTest, ABossTakesEachHitOnceAndDiesOfTheOneThatEmptiesIt) {
    const Ref<EnemyController> placed = PlaceEnemy(Prefab<>::Load("Prefabs/GamePlay/Characters/Boss/act1_troll1"),
                                                   {0, 5}, {.hp = 100, .dmgMelee = 5, .moveSpeed = 1});
    BossController& boss = *placed->GetNode().Get<BossController>();
    EXPECT_FALSE(boss.DoHitted(Hit(10, 1))) << "still coming in";
    ASSERT_TRUE(RunUntil([&] { return boss.IS_APPEAR_FINISH; }, 4));
    EXPECT_TRUE(boss.DoHitted(Hit(40, 2)));
    EXPECT_FALSE(boss.DoHitted(Hit(40, 2))) << "the same instance again";
    EXPECT_FLOAT_EQ(boss.m_HP, 60);
    const float hitted = boss.m_HittedDuration;
    EXPECT_GT(hitted, 0);
    EXPECT_GT(boss.m_NextHittedTime, Time::Now()) << "no second reaction before the first has played";

    boss.StartFreezing(5);
    EXPECT_FALSE(boss.OnFreezing);

    int died = 0, gone = 0;
    EXPECT_TRUE(
        boss.DoHitted(Hit(60, 3), [&died](EnemyController&) { ++died; }, [&gone](EnemyController&) { ++gone; }));
    EXPECT_EQ(died, 1);
    EXPECT_TRUE(boss.IsDying());
    EXPECT_FALSE(boss.DoHitted(Hit(60, 4))) << "a dying boss takes nothing";
    ASSERT_TRUE(RunUntil([&] { return gone == 1; }, 5));
    EXPECT_FALSE(boss.IsActive());
}

// At move speed 4 the orc rushes its ten units in a second, with a pair of side bullets at the start and every 1.5
// units after.
TEST_F(BossFightTest, TheOrcFiresSidePairsAlongItsRush) {
    const Ref<EnemyController> placed = PlaceEnemy(Prefab<>::Load("Prefabs/GamePlay/Characters/Boss/act28_orc10"),
                                                   {0, 5}, {.hp = 1e6f, .dmgShoot = 1, .dmgMelee = 1, .moveSpeed = 4});
    auto& orc = static_cast<Act28_Orc10&>(*placed->GetNode().Get<BossController>());
    PunchTowardAndShootWithAnimBehavior& charge = *orc.m_PunchBehavior;
    int pairs = 0;
    const Action<> fire = charge.OnShoot;
    charge.OnShoot = [&pairs, fire] {
        ++pairs;
        fire();
    };
    ASSERT_TRUE(RunUntil([&] { return charge.isPunching; }, 60));
    const float start = Time::Now();
    ASSERT_TRUE(RunUntil([&] { return !charge.isPunching; }, 2));
    EXPECT_NEAR(Time::Now() - start, 1, 0.05f);
    EXPECT_EQ(pairs, 7) << "at 0, 0.15, ... 0.9 s";
    EXPECT_GE(FindAllOfType<E_BulletController>().size(), 2u);
}

// The first troll's shots run along the ground as shock waves, each laying the troll's own trail behind it.
TEST_F(BossFightTest, TheFirstTrollsShockWavesLayItsTrail) {
    const Ref<EnemyController> placed = PlaceEnemy(Prefab<>::Load("Prefabs/GamePlay/Characters/Boss/act1_troll1"),
                                                   {0, 5}, {.hp = 1e6f, .dmgShoot = 1, .dmgMelee = 1, .moveSpeed = 1});
    auto& troll = static_cast<Act1_Troll1&>(*placed->GetNode().Get<BossController>());
    troll.m_ShockwaveTrailAttack = Prefab<>::Load(E_PoisonousSmoke::kPath);
    ASSERT_TRUE(troll.m_CurGun);
    troll.SpawnBullet(troll.Position(), {1, 0});
    const std::vector<Ref<TrollGroundShockwave>> waves = FindAllOfType<TrollGroundShockwave>();
    ASSERT_EQ(waves.size(), 1u) << "its gun fires shock waves";
    EXPECT_EQ(waves.front()->m_ShockwaveAttack.Source(), troll.m_ShockwaveTrailAttack.Source());
    RunSeconds(0.3f);
    EXPECT_GT(Pool::SpawnedCount(*troll.m_ShockwaveTrailAttack.Source()), 2) << "a trail, not one patch";
}

// A shot that waits for its volley outlasts its animation, and ends as the last batch leaves.
TEST_F(BossFightTest, AShotThatWaitsForItsVolleyEndsWithTheVolley) {
    auto& golem = static_cast<Act1_Golem1&>(SpawnBoss("act1_golem1"));
    ShootingBehavior& shot = *golem.m_ShootingBehavior;
    shot.waitAfterDoneShooting = true;
    golem.m_CurGun->m_BatchCount = 12;
    golem.m_CurGun->m_BatchDelay = 0.25f;
    golem.SwitchBehavior(shot, false, 0);
    RunSeconds(golem.m_SkeletonAnim->DurationOf("skill2") + 0.2f);
    EXPECT_TRUE(shot.IS_ACTIVE) << "its animation is over, its volley is not";
    EXPECT_TRUE(golem.m_Attacking);
    ASSERT_TRUE(RunUntil([&] { return !shot.IS_ACTIVE; }, 4));
    EXPECT_FALSE(golem.m_Attacking);
}

// A limit counts game time: a pause holds it.
TEST_F(BossFightTest, APauseHoldsABehavioursLimit) {
    BossController& golem = SpawnBoss("act1_golem1");
    IdleBehavior pause(golem);
    pause.StartSkill(true, 3);
    RunSeconds(1);
    Time::SetScale(0);
    RunSeconds(10);
    Time::SetScale(1);
    EXPECT_TRUE(pause.IS_ACTIVE);
    RunSeconds(1.8f);
    EXPECT_TRUE(pause.IS_ACTIVE);
    RunSeconds(0.4f);
    EXPECT_FALSE(pause.IS_ACTIVE);
}

// A charge that runs into a wall ends there and recovers, long before its ten units are run.
TEST_F(BossFightTest, AChargeIntoAWallStopsAtOnce) {
    Node& wall = Node::Create("Wall");
    wall.SetPosition({0, 2.5f});
    wall.SetLayer(Layers::Ground);
    wall.Add<BoxCollider>(Vec2{8, 0.5f}, Collider::Solid);
    auto& golem = static_cast<Act1_Golem1&>(SpawnBoss("act1_golem1"));
    const PunchTowardBehavior& charge = *golem.m_PunchBehavior;
    ASSERT_TRUE(
        RunUntil([&] { return charge.IS_ACTIVE && charge.m_CurrentState == PunchBehaviorBase::State::Punch; }, 60));
    EXPECT_TRUE(RunUntil([&] { return charge.m_CurrentState == PunchBehaviorBase::State::End; }, 1.5f));
    EXPECT_GT(golem.Position().y, 2.5f) << "it stayed on its side of the wall";
    EXPECT_FALSE(golem.m_DustBossPunchAnimation->IsActive());
    ASSERT_TRUE(RunUntil([&] { return golem.m_CurrentSkill.Get() == golem.m_IdleBehavior; }, 2));
}

// Each turn lays up to its most eggs, all red or all blue by even chances, the first under the boss and the others
// close round it, while the boss stands.
TEST_F(BossFightTest, EggsLieUnderAndRoundTheStandingBoss) {
    BossController& boss = SpawnBoss("act1_golem1");
    EggLayingBehavior laying(boss, Prefab<BugEggRed>::Load(BugEggRed::kTemplate),
                             Prefab<BugEggBlue>::Load(BugEggBlue::kTemplate), {});
    laying.m_MaxEggLaidPerTurn = 3;
    int red = 0, blue = 0;
    size_t most = 0;
    for (int turn = 0; turn < 12; ++turn) {
        laying.StartSkill(true, 0.2f);
        const auto reds = FindAllOfType<BugEggRed>();
        const auto blues = FindAllOfType<BugEggBlue>();
        ASSERT_TRUE(reds.empty() != blues.empty()) << "one colour a turn";
        red += !reds.empty();
        blue += !blues.empty();
        most = std::max({most, reds.size(), blues.size()});
        for (const auto& egg : reds) EXPECT_LE(Distance(egg->Position(), boss.Position()), 1.5f);
        for (const auto& egg : blues) EXPECT_EQ(egg->m_BossGunModel, boss.m_CurGun);
        EXPECT_EQ(boss.m_CurrentState, ZombieState::Idle);
        for (const auto& egg : reds) Pool::Despawn(egg->GetNode());
        for (const auto& egg : blues) Pool::Despawn(egg->GetNode());
        RunSeconds(0.3f);
        EXPECT_FALSE(laying.IS_ACTIVE) << "it ends by its limit";
    }
    EXPECT_GT(red, 0);
    EXPECT_GT(blue, 0);
    EXPECT_EQ(most, 3u);
}

}  // namespace
