#include <optional>

#include "boss_fight_fixture.h"
#include "enemies/boss_attacks/boss_laser.h"
#include "enemies/boss_attacks/skyfall_attack.h"
#include "enemies/bosses/moving_behaviors.h"
#include "enemies/bosses/staged_behaviors.h"
#include "enemies/bosses/witch_behaviors.h"
#include "enemies/units/enemy_classes.h"
#include "enemies/units/zombie_dam_box.h"
#include "engine/animation/rig.h"
#include "engine/assets/package.h"
#include "engine/scene/pool.h"
#include "support/screenshot.h"

namespace {

// A boss that only runs the skill a test hands it: the golem's body with the stages, the teleport, the laser and the
// dash of the skills under test, a laser from its fist and the teleport's flash.
class StageBoss : public BossController {
public:
    void EndSkill(BossBehavior& usedSkill) override {
        BossController::EndSkill(usedSkill);
        ++ends;
    }
    int ends = 0;
};

void BuildStageBoss(StageBoss& boss, const DBEnemyLook& row) {
    BuildBossParts(boss, row);
    AddBossLaser(boss, "forearm_l");
    AddTeleportFlash(boss);
}

GV_ENEMY_CLASS(StageBoss, BuildStageBoss);

constexpr std::string_view kStageRig = R"(use Bosses/act1_golem1
bone Aim_Target at 240,120
anim stuff_start .6
  root tint #ffffff 1:#ffc2a6
anim stuff_loop .5
  root move hop 0,2
anim stuff_end .5
  root tint #ffc2a6 1:#ffffff
anim skill2_start .6 like stuff_start
anim skill2_loop .5 like stuff_loop
anim skill2_end .5 like stuff_end
anim skill3_tele_in .6 snap
  root scale 1 in 1:1.3,0
anim skill3_tele_out 1.2 snap
  root scale 1.3,0 .7:1.3,0 out .85:.9,1.2 1:1
  event skill3 .8
anim skill1_laze 2.6
  arm_front turn 0 .1:-70 .9:-70 1:0
  event skill1 .35
anim dash .4
  root move hop 0,3
)";

struct StageRig : AssetSource {
    bool Has(std::string_view name) override { return name == "rigs/Test/stage_boss.rig"; }
    std::optional<std::string> Read(std::string_view name) override {
        return Has(name) ? std::optional<std::string>(kStageRig) : std::nullopt;
    }
    std::vector<std::string> List(std::string_view) override { return {}; }
};

class BossStagesTest : public BossFightTest {
protected:
    BossStagesTest() { Package::Mount(std::make_unique<StageRig>()); }

    StageBoss& Boss(Vec2 at = {0, 5}) {
        const Prefab<> kind = Kind("stage_boss", {.name_code = "act40_witch4",
                                                  .enemy_class = "StageBoss",
                                                  .rig = "Test/stage_boss",
                                                  .scale = 2.2f,
                                                  .center = 0.42f,
                                                  .radius = 0.34f,
                                                  .mass = 40,
                                                  .contact = 0.4f});
        const Ref<EnemyController> placed =
            PlaceEnemy(kind, at, {.hp = 1e6f, .dmgShoot = 5, .dmgMelee = 5, .moveSpeed = 2});
        EXPECT_TRUE(placed);
        auto& boss = static_cast<StageBoss&>(*placed->GetNode().Get<BossController>());
        EXPECT_TRUE(RunUntil([&] { return boss.IS_APPEAR_FINISH; }, 4));
        return boss;
    }

    float Lost() const { return kHeroHP - m_Hero->m_HeroDataCurrent->m_HP; }

    static bool Plays(const BossController& boss, int track, std::string_view name) {
        return boss.m_SkeletonAnim->IsCurrent(track, name);
    }
};

// Prepare, act for the set time of game time (a pause lengthens it), end: each stage raises its hook as it begins,
// and the boss hears of the end once, when "_end" completes.
TEST_F(BossStagesTest, AStagedSkillActsForItsTimeBetweenItsStartAndItsEnd) {
    StageBoss& boss = Boss();
    WaitAndDoStuffBehavior stuff(boss, "stuff", 3);
    std::vector<std::pair<std::string, float>> stages;
    const auto mark = [&](const char* stage) { return [&stages, stage] { stages.emplace_back(stage, Time::Now()); }; };
    stuff.OnStartDoSomething = mark("start");
    stuff.OnDoSomething = mark("do");
    stuff.OnEndDoSomething = mark("end");
    boss.SwitchBehavior(stuff, true, 0.5f);
    EXPECT_TRUE(Plays(boss, 0, "stuff_start"));
    ASSERT_TRUE(RunUntil([&] { return stages.size() == 2; }, 1));
    EXPECT_TRUE(Plays(boss, 0, "stuff_loop"));
    EXPECT_TRUE(stuff.IS_ACTIVE) << "a limit does not end it";
    RunSeconds(1);
    Time::SetScale(0);
    RunSeconds(10);
    Time::SetScale(1);
    ASSERT_TRUE(RunUntil([&] { return stages.size() == 3; }, 3));
    EXPECT_TRUE(Plays(boss, 0, "stuff_end"));
    EXPECT_NEAR(stages[1].second - stages[0].second, 0.6f, 0.05f);
    EXPECT_NEAR(stages[2].second - stages[1].second, 3, 0.05f);
    EXPECT_EQ(boss.ends, 0);
    ASSERT_TRUE(RunUntil([&] { return !stuff.IS_ACTIVE; }, 1));
    EXPECT_EQ(boss.ends, 1);

    // Cut short, it goes straight to its end.
    stages.clear();
    boss.m_CurrentSkill = nullptr;
    boss.SwitchBehavior(stuff, false, 0);
    RunSeconds(1);
    stuff.EndDoSomethingImmediate();
    EXPECT_EQ(stages.back().first, "end");
    EXPECT_TRUE(RunUntil([&] { return !stuff.IS_ACTIVE; }, 1));
}

// Three waves of four: each wave's first skyfall on the hero, the others across the arena, 2.5 s apart; each warns
// for its fall before it strikes; the acting ends a second after the last pause, and the skyfalls go back to their
// pool, which the next run takes them from again.
TEST_F(BossStagesTest, SkyfallWavesWarnThenStrikeAndComeBackFromThePool) {
    StageBoss& boss = Boss();
    PolarBearSkyfallBehavior skyfall(boss, "skill2", Prefab<SkyfallAttack>::Load(SkyfallAttack::kIceTemplate), 4, 3);
    std::vector<std::pair<Vec2, float>> strikes;
    skyfall.OnSkyfallEvent = [&strikes](Node& struck) { strikes.emplace_back(struck.Position(), Time::Now()); };
    float acting = 0, ended = 0;
    skyfall.OnSummon = [&acting] { acting = Time::Now(); };
    skyfall.OnEndSummon = [&ended] { ended = Time::Now(); };
    boss.SwitchBehavior(skyfall, false, 0);
    ASSERT_TRUE(RunUntil([&] { return acting > 0; }, 1));
    ASSERT_TRUE(RunUntil([&] { return !FindAllOfType<SkyfallAttack>().empty(); }, 1.2f));
    const float firstFall = Time::Now();
    EXPECT_NEAR(firstFall - acting, 1, 0.05f);
    RunSeconds(0.8f);
    Screenshot("skyfall_ice_warning");
    EXPECT_EQ(Lost(), 0) << "nothing has landed yet";
    ASSERT_TRUE(RunUntil([&] { return !strikes.empty(); }, 1));
    EXPECT_GT(Lost(), 0) << "the one on the hero crushes it";
    ASSERT_TRUE(RunUntil([&] { return ended > 0; }, 10));
    EXPECT_NEAR(ended - acting, 1 + 3 * 2.5f + 1, 0.1f);
    ASSERT_TRUE(RunUntil([&] { return !skyfall.IS_ACTIVE; }, 1));
    RunSeconds(2);
    ASSERT_EQ(strikes.size(), 12u);
    for (int wave = 0; wave < 3; ++wave) {
        EXPECT_NEAR(strikes[wave * 4].second - strikes[0].second, wave * 2.5f, 0.05f);
        EXPECT_LT(Length(strikes[wave * 4].first - m_Hero->Position()), 0.01f);
    }
    for (const auto& [at, when] : strikes) EXPECT_TRUE(Inside(at)) << at.x << "," << at.y;
    const auto pooled = FindAllOfType<SkyfallAttack>();
    EXPECT_TRUE(std::ranges::none_of(pooled, [](const auto& one) { return one->IsActive(); })) << "all back";

    // Without a target every skyfall falls at random, from the same pool.
    boss.m_TargetAttack = nullptr;
    skyfall.randomSummonTime = 1;
    strikes.clear();
    boss.m_CurrentSkill = nullptr;
    boss.SwitchBehavior(skyfall, false, 0);
    ASSERT_TRUE(RunUntil([&] { return !skyfall.IS_ACTIVE; }, 8));
    EXPECT_EQ(strikes.size(), 4u);
    EXPECT_EQ(FindAllOfType<SkyfallAttack>().size(), pooled.size()) << "no new skyfall was made";
}

// On a map that is no walled square and has no fence there is no arena: the acting ends at once.
TEST_F(BossStagesTest, ASkyfallWithNowhereToFallGoesStraightToItsEnd) {
    StageBoss& boss = Boss();
    m_Run->GetMapController()->m_MapExpandType = MapExpandType::Infinity;
    PolarBearSkyfallBehavior skyfall(boss, "skill2", Prefab<SkyfallAttack>::Load(SkyfallAttack::kIceTemplate), 4, 3);
    boss.SwitchBehavior(skyfall, false, 0);
    ASSERT_TRUE(RunUntil([&] { return skyfall.m_CurrentState == PolarBearSkyfallBehavior::DoSomethingState::End; }, 2));
    EXPECT_TRUE(FindAllOfType<SkyfallAttack>().empty());
    EXPECT_TRUE(RunUntil([&] { return !skyfall.IS_ACTIVE; }, 1));
}

// Six units at two units a second times 1.5 take two seconds; a dash of ten at two times 2.5 takes two, then a rest of
// 0.3 s; a wander boxed in by walls all round still sets off.
TEST_F(BossStagesTest, MovesGoTheirWayForTheirTimeAndEnd) {
    StageBoss& boss = Boss({0, 0});
    m_Hero->SetPosition({-8, -6});
    RunFrames(2);
    const Vec2 start = boss.Position();
    MovingTowardPosBehavior toward(boss, 1.5f);
    toward.destination = start + Vec2{6, 0};
    boss.SwitchBehavior(toward, false, 0);
    EXPECT_FLOAT_EQ(toward.timeMove, 2);
    RunSeconds(1.9f);
    EXPECT_TRUE(toward.IS_ACTIVE);
    RunSeconds(0.2f);
    EXPECT_FALSE(toward.IS_ACTIVE);
    EXPECT_NEAR(boss.Position().x - start.x, 6, 0.3f);
    EXPECT_EQ(boss.m_RigidBody->Velocity(), (Vec2{0, 0}));

    RunTowardBehavior dash(boss, "dash", 2.5f);
    boss.enemyDirection = {-1, 0};
    const Vec2 before = boss.Position();
    int runs = 0, stops = 0;
    dash.OnRun = [&runs] { ++runs; };
    dash.OnEndRun = [&stops] { ++stops; };
    boss.SwitchBehavior(dash, false, 0);
    EXPECT_TRUE(Plays(boss, 0, "dash"));
    RunSeconds(1.9f);
    EXPECT_EQ(stops, 0);
    RunSeconds(0.2f);
    EXPECT_EQ(stops, 1);
    EXPECT_TRUE(dash.IS_ACTIVE);
    RunSeconds(0.3f);
    EXPECT_FALSE(dash.IS_ACTIVE);
    EXPECT_EQ(runs, 1);
    EXPECT_GT(Length(boss.Position() - before), 5) << "it went the way it faced";
}

TEST_F(BossStagesTest, AWanderBoxedInByWallsStillSetsOff) {
    StageBoss& boss = Boss({4, 6});
    const Vec2 at = boss.Position();
    for (const Vec2 side : {Vec2{2, 0}, Vec2{-2, 0}, Vec2{0, 2}, Vec2{0, -2}}) {
        Node& wall = Node::Create("Wall");
        wall.SetPosition(at + side);
        wall.SetLayer(Layers::Ground);
        wall.Add<BoxCollider>(side.x != 0 ? Vec2{0.3f, 5} : Vec2{5, 0.3f}, Collider::Solid);
    }
    MovingRandomlyBehavior wander(boss);
    boss.SwitchBehavior(wander, true, 1);
    RunFrames(3);
    EXPECT_NEAR(Length(boss.m_RigidBody->Velocity()), boss.m_MoveSpeed, 0.01f);
    EXPECT_NEAR(Length(wander.m_Direction), 1, 1e-4f);
    ASSERT_TRUE(RunUntil([&] { return !wander.IS_ACTIVE; }, 1.2f)) << "its limit ends it";
    EXPECT_EQ(boss.m_RigidBody->Velocity(), (Vec2{0, 0}));
}

// One wander in four turns once, half-way through its limit, whatever the hero does.
TEST_F(BossStagesTest, AWanderTurnsHalfWayThroughItsLimitWhenItTurns) {
    StageBoss& boss = Boss({4, 6});
    MovingRandomlyBehavior wander(boss);
    std::optional<float> turnedAfter;
    for (int run = 0; run < 20 && !turnedAfter; ++run) {
        boss.SetPosition({3, 5});
        boss.m_CurrentSkill = nullptr;
        boss.SwitchBehavior(wander, true, 4);
        const float start = Time::Now();
        const Vec2 first = wander.m_Direction;
        (void)RunUntil(
            [&] {
                if (wander.m_Direction != first) turnedAfter = Time::Now() - start;
                return turnedAfter || !wander.IS_ACTIVE;
            },
            5);
        ASSERT_TRUE(RunUntil([&] { return !wander.IS_ACTIVE; }, 5));
    }
    if (!turnedAfter) FAIL() << "one in four turns";
    EXPECT_NEAR(*turnedAfter, 2, 0.05f);
}

// The boss sinks away and rises on the hero: from the start of the sinking to the end of the rising it neither
// collides nor hurts by touch, and a warm ring marks where it will rise for as long as the rising takes to its event,
// where it fires. Its contact factor is raised for the whole skill and given back after.
TEST_F(BossStagesTest, ATeleportRisesOnTheHeroAfterItsRingWarns) {
    StageBoss& boss = Boss({4, 6});
    m_Hero->SetPosition({-3, -2});
    WitchTeleportBehavior teleport(boss, "skill3", "skill3");
    teleport.touchDmgModifier = 3;
    float landed = 0, fired = 0;
    teleport.OnReappear = [&fired] { fired = Time::Now(); };
    boss.SwitchBehavior(teleport, false, 0);
    EXPECT_EQ(boss.m_ZombieDamBox->m_DmgTouchModifier, 3);
    EXPECT_TRUE(boss.m_TeleportFlash->IsActive()) << "a flash where it leaves";
    RunFrames(2);
    EXPECT_FALSE(boss.m_Collider->IsEnabled());
    EXPECT_FALSE(boss.m_ZombieDamBox->IsEnabled());
    bool solid = false, ringShown = true;
    (void)RunUntil(
        [&] {
            if (landed == 0 && Length(boss.Position() - m_Hero->Position()) < 0.01f) {
                landed = Time::Now();
                Screenshot("teleport_ring");
            }
            if (landed > 0 && fired == 0) ringShown &= boss.m_TeleportFlash->IsActive();
            solid |= boss.m_Collider->IsEnabled() || boss.m_ZombieDamBox->IsEnabled();
            return !teleport.IS_ACTIVE;
        },
        3);
    ASSERT_GT(landed, 0) << "it stands on the hero";
    ASSERT_GT(fired, 0);
    EXPECT_GE(fired - landed, 0.9f) << "time to get out from under it";
    EXPECT_TRUE(ringShown);
    EXPECT_FALSE(teleport.IS_ACTIVE);
    EXPECT_TRUE(boss.m_Collider->IsEnabled());
    EXPECT_TRUE(boss.m_ZombieDamBox->IsEnabled());
    EXPECT_EQ(boss.m_ZombieDamBox->m_DmgTouchModifier, 1);
    EXPECT_FALSE(solid && fired == 0) << "not solid before the rising ends";
    EXPECT_EQ(boss.ends, 1);
}

// The laser plays on track 1 over the walk. Its line follows the hero until the aim locks, then holds still where the
// hero was, flares, and only then burns: a hero who stepped off the line takes nothing, one who stays is hurt. The
// skill ends as its animation completes, and the beam fades away.
TEST_F(BossStagesTest, ALaserWarnsAlongItsAimLocksAndBurnsWhereTheHeroWas) {
    StageBoss& boss = Boss({0, 6});
    WitchLaserBehavior laser(boss, "skill1_laze", "skill1");
    laser.SetLaser(boss.m_Laser);
    boss.DoAnimMove(1);
    m_Hero->SetPosition({-4, 0});
    boss.SwitchBehavior(laser, false, 0);
    EXPECT_TRUE(Plays(boss, 0, "run")) << "the walk goes on under the laser";
    EXPECT_TRUE(Plays(boss, 1, "skill1_laze"));
    RunSeconds(0.3f);
    EXPECT_TRUE(boss.m_Laser->IsWarning());
    EXPECT_LT(Length(laser.aim_bone.WorldPosition() - m_Hero->Position()), 0.01f);
    m_Hero->SetPosition({-3, 0});
    RunSeconds(0.2f);
    EXPECT_LT(Length(laser.aim_bone.WorldPosition() - Vec2{-3, 0}), 0.01f) << "it follows";
    ASSERT_TRUE(RunUntil([&] { return laser.isLockAim; }, 1));
    const float locked = Time::Now();
    const Vec2 aim = laser.aim_bone.WorldPosition();
    m_Hero->SetPosition({3, 0});
    RunSeconds(0.3f);
    Screenshot("laser_locked");
    EXPECT_LT(Length(laser.aim_bone.WorldPosition() - aim), 1e-3f) << "not any more";
    ASSERT_TRUE(RunUntil([&] { return boss.m_Laser->IsBurning(); }, 1.5f));
    EXPECT_GE(Time::Now() - locked, 0.75f) << "the locked line warns before it burns";
    RunSeconds(0.2f);
    Screenshot("laser_burning");
    EXPECT_EQ(Lost(), 0) << "the hero stepped off the line";
    m_Hero->SetPosition(aim);
    RunSeconds(0.2f);
    EXPECT_GT(Lost(), 0) << "the beam burns where it lies";
    ASSERT_TRUE(RunUntil([&] { return !laser.IS_ACTIVE; }, 2));
    EXPECT_EQ(boss.ends, 1);
    EXPECT_TRUE(RunUntil([&] { return !boss.m_Laser->IsActive(); }, 0.5f)) << "it fades away";
}

// The lasers of a skyfall follow one another on track 2 while the stages play on track 0: the first 2 s after the
// start, each next 2 s after the last completed; its end stops a pending one and clears the track at once.
TEST_F(BossStagesTest, ALaserSkyfallFiresLaserAfterLaserUntilItEnds) {
    StageBoss& boss = Boss({0, 6});
    WitchSkyfallBehavior skyfall(boss, "skill2", Prefab<SkyfallAttack>::Load(SkyfallAttack::kIceTemplate),
                                 "skill1_laze", "skill1", 2, 2, 3, 2);
    skyfall.SetLaser(boss.m_Laser);
    std::vector<float> lasers;
    boss.m_SkeletonAnim->m_OnStart.Add(&boss, [&lasers](const TrackEntry& entry) {
        if (entry.Name() == "skill1_laze") lasers.push_back(Time::Now());
    });
    const float start = Time::Now();
    boss.SwitchBehavior(skyfall, false, 0);
    ASSERT_TRUE(RunUntil([&] { return lasers.size() == 2; }, 8));
    EXPECT_NEAR(lasers[0] - start, 2, 0.05f);
    EXPECT_NEAR(lasers[1] - lasers[0], 2.6f + 2, 0.05f);
    EXPECT_TRUE(Plays(boss, 2, "skill1_laze"));
    EXPECT_TRUE(Plays(boss, 0, "skill2_loop"));
    RunSeconds(0.1f);
    skyfall.EndSkill();
    EXPECT_EQ(boss.m_SkeletonAnim->Current(2), nullptr);
    RunSeconds(5);
    EXPECT_EQ(lasers.size(), 2u) << "no laser after the end";
    EXPECT_FALSE(boss.m_Laser->IsActive());
}

// Killed in the middle of a teleport and a laser, a boss is whole when it comes back from its pool: solid, hurting by
// touch as its template made it, with no beam or ring left standing.
TEST_F(BossStagesTest, ABossKilledMidSkillComesBackWhole) {
    StageBoss& boss = Boss();
    WitchTeleportBehavior teleport(boss, "skill3", "skill3");
    boss.SwitchBehavior(teleport, false, 0);
    RunSeconds(0.3f);
    ASSERT_FALSE(boss.m_ZombieDamBox->IsEnabled());
    ASSERT_TRUE(boss.DoHitted(Hit(1e7f, 1)));
    EXPECT_TRUE(boss.m_ZombieDamBox->IsEnabled()) << "the death's end of the teleport";
    EXPECT_FALSE(boss.m_TeleportFlash->IsActive());
    ASSERT_TRUE(RunUntil([&] { return !boss.IsActive(); }, 5));

    StageBoss& again = Boss();
    ASSERT_EQ(&again, &boss);
    EXPECT_TRUE(again.m_Collider->IsEnabled());
    EXPECT_EQ(again.m_ZombieDamBox->m_DmgTouchModifier, 1);
    WitchLaserBehavior laser(again, "skill1_laze", "skill1");
    laser.SetLaser(again.m_Laser);
    again.SwitchBehavior(laser, false, 0);
    RunSeconds(0.3f);
    ASSERT_TRUE(again.m_Laser->IsWarning());
    ASSERT_TRUE(again.DoHitted(Hit(1e7f, 2)));
    EXPECT_FALSE(again.m_Laser->IsActive()) << "no line stands over the body";
    EXPECT_FALSE(laser.IS_ACTIVE);
}

}  // namespace
