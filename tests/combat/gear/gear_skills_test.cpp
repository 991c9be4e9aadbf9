// Every skill that gear gives, from its shipped row, against a ring of standing enemies: it hurts them with whole hits
// of the hero's skill attack (the barrier stops them instead), and once the run stops the hero's skills nothing it
// spawned stays out after its time. A new gear skill adds a row.

#include <cmath>

#include "combat/gear/arrow_rain_skill.h"
#include "combat/gear/pirate_cannon.h"
#include "combat/gear/pirate_cannon_ball.h"
#include "combat/gear/radiation_skills.h"
#include "combat/gear/stop_barrier.h"
#include "combat/gear/stop_barrier_skill.h"
#include "combat/unique/bounty_ship.h"
#include "combat/weapons/weapon_fixture.h"
#include "enemies/units/enemy_controller.h"
#include "rules/pools/game_prefab_manager.h"
#include "support/screenshot.h"

namespace {

// What the skill does to those it reaches.
enum class Effect { Hurt, Stop };

struct GearSkill {
    EquipmentPerkSkill skill;
    bool HeroPerkEffects::* flag;  // the gear's perk that gives it
    std::vector<const char*> pools;
    float ring;   // the enemies' distance from the hero
    float angle;  // of the first enemy of the ring, in degrees
    int reached;  // of the ring's eight, at least
    Effect effect = Effect::Hurt;
    // What the hero does meanwhile, each frame: a kill, a step.
    void (*drive)(HeroController& hero, const std::vector<Ref<EnemyController>>& ring) = nullptr;
};

void PrintTo(const GearSkill& row, std::ostream* out) {
    *out << EnumName(row.skill);
}

// One of the ring falls, again and again, where it stands.
void KillFirst(HeroController& hero, const std::vector<Ref<EnemyController>>& ring) {
    hero.OnEnemyDie(*ring.front());
}

// The hero walks back and forth across the middle of the ring.
void WalkToAndFro(HeroController& hero, const std::vector<Ref<EnemyController>>&) {
    HeroControlEventHandler& input = *hero.m_HeroControlEventHandler;
    const float x = hero.Position().x;
    if (x > 0.6f) input.m_AxisVector = {-1, 0};
    if (x < -0.6f || input.m_AxisVector == Vec2{0, 0}) input.m_AxisVector = {1, 0};
    input.m_AxisX = input.m_AxisVector.x;
}

const GearSkill kGearSkills[] = {
    {EquipmentPerkSkill::ArrowRain, &HeroPerkEffects::m_ArrowRain, {ArrowRainSkill::kRainPath}, 1.2f, 22.5f, 2},
    {EquipmentPerkSkill::StopBarrier, &HeroPerkEffects::m_Freeze, {}, 1.2f, 22.5f, 8, Effect::Stop},
    {EquipmentPerkSkill::RadiationIdle, &HeroPerkEffects::m_RadiationWhileIdle, {}, 1.2f, 22.5f, 8},
    {EquipmentPerkSkill::RadiationKill,
     &HeroPerkEffects::m_RadiationOnKill,
     {RadiationSeparateSkill::kRingPath},
     1,
     22.5f,
     3,
     Effect::Hurt,
     KillFirst},
    {EquipmentPerkSkill::RadiationMove,
     &HeroPerkEffects::m_RadiationOnMove,
     {RadiationSeparateSkill::kRingPath},
     1.8f,
     22.5f,
     2,
     Effect::Hurt,
     WalkToAndFro},
    // The cannons fire along their angles, at which the first and the fifth enemy stand.
    {EquipmentPerkSkill::PirateCannon, &HeroPerkEffects::m_PirateCannon, {PirateCannonBall::kPath}, 3, -12, 2},
};

class GearSkillTest : public WeaponTest, public ::testing::WithParamInterface<GearSkill> {
protected:
    GearSkillTest() { Hero().m_DmgSkillWithBuff = 100; }

    static constexpr float kHP = 1e6f;
};

TEST_P(GearSkillTest, ReachesARingOfEnemiesAndLeavesNothingOutOnceStopped) {
    const GearSkill& row = GetParam();
    std::vector<Ref<EnemyController>> ring;
    ring.reserve(8);
    for (int i = 0; i < 8; ++i) ring.emplace_back(Enemy(FromAngle(row.angle + 45.0f * i) * row.ring, kHP));
    RunFrames(2);

    auto* skill = dynamic_cast<HeroEquipmentPerkSkill*>(Skills().GetSkill(EnumName(row.skill)));
    ASSERT_TRUE(skill);
    EXPECT_EQ(skill->m_Hero.Get(), m_Hero.Get()) << "the hero's template names the hero of its gear skills";
    static_cast<HeroPerkEffects&>(*Hero().m_HeroData).*row.flag = true;
    Skills().ApplyEquipmentPerkSkill(row.skill);
    ASSERT_TRUE(skill->m_Active);
    const float hit = skill->m_CurrentSkillStat.dmgRatio * 100;
    int reached = 0;
    for (float seconds = 0; seconds < 4; seconds += 1.0f / 60) {
        if (row.drive) row.drive(Hero(), ring);
        RunFrames();
        if (std::abs(seconds - 1) < 0.01f) Screenshot(fmt::format("gear_skill_{}", EnumName(row.skill)));
        if (row.effect == Effect::Stop) {
            reached =
                std::max(reached, static_cast<int>(std::ranges::count_if(
                                      ring, [](const Ref<EnemyController>& enemy) { return enemy->OnFreezing; })));
        }
    }

    if (row.effect == Effect::Hurt) {
        for (const Ref<EnemyController>& enemy : ring) {
            ASSERT_TRUE(enemy);
            const float lost = kHP - enemy->m_HP;
            if (lost <= 0) continue;
            ++reached;
            const float hits = lost / hit;
            EXPECT_NEAR(hits, std::round(hits), 1e-3f) << "a loss of " << lost << " in hits of " << hit;
        }
    } else {
        for (const Ref<EnemyController>& enemy : ring) EXPECT_EQ(enemy->m_HP, kHP) << "a touch that hurts nobody";
    }
    EXPECT_GE(reached, row.reached);

    m_Run->StopHeroSkill();
    EXPECT_FALSE(skill->m_Active);
    RunSeconds(3);
    for (const char* pool : row.pools) EXPECT_EQ(Out(pool), 0) << pool;
}

INSTANTIATE_TEST_SUITE_P(EveryGearSkill, GearSkillTest, ::testing::ValuesIn(kGearSkills));

using StopBarrierTest = WeaponTest;

// A stop used to leave the barrier up, freezing mobs past its time for good.
TEST_F(StopBarrierTest, AStopTakesDownABarrierThatIsUpAndItFreezesNobodyAfterwards) {
    EnemyController& mob = Enemy({1, 0});
    RunFrames(2);
    Hero().m_HeroData->m_Freeze = true;
    Skills().ApplyEquipmentPerkSkill(EquipmentPerkSkill::StopBarrier);
    auto& skill = dynamic_cast<StopBarrierSkill&>(*Skills().GetSkill("StopBarrier"));
    RunSeconds(0.5f);
    ASSERT_TRUE(skill.m_StopBarrier->IS_ACTIVE);
    EXPECT_TRUE(mob.OnFreezing);
    skill.StopSkill();
    EXPECT_FALSE(skill.m_StopBarrier->IS_ACTIVE);
    EXPECT_FALSE(skill.m_StopBarrier->GetNode().IsActiveSelf());
    RunSeconds(2.5f);
    EXPECT_FALSE(mob.OnFreezing) << "its freeze ran out, and nothing froze it again";
}

using CannonballTest = WeaponTest;

// The ship's and the gear's cannons fire the same ball, which flies longer by the hero's duration bonus as every ball
// does; the ship's used to fly its bare time, and a bonus below nothing used to shorten the gear's.
TEST_F(CannonballTest, FliesItsTimeStretchedByTheHerosDurationBonusFromTheShipAndFromTheGearsCannons) {
    const Prefab<PirateCannonBall> balls = Prefab<PirateCannonBall>::Load(PirateCannonBall::kPath);
    ASSERT_TRUE(balls);
    GamePrefabManager::CreateRecyleBin(balls, 2);
    PirateCannon& cannon = Node::Create("Cannon").Add<PirateCannon>();
    cannon.m_Hero = Hero();
    cannon.m_PirateCannonBallPrefab = balls;
    cannon.m_PerkStat.duration = 2;
    cannon.m_PerkStat.speed = 3;
    BountyShip& ship = Node::Create("Ship").Add<BountyShip>();
    ship.m_Hero = Hero();
    ship.m_CannonBallPrefab = balls;
    ship.m_CannonLifeTime = 2;
    ship.m_CannonSpeed = 3;

    for (const auto& [bonus, seconds] : {std::pair{0.5f, 3.0f}, std::pair{-0.5f, 2.0f}}) {
        Hero().m_HeroDataCurrent->m_Stat_ExtendedDuration = bonus;
        cannon.Shoot();
        ship.Shoot(90);
        const std::vector<Ref<PirateCannonBall>> shots = FindAllOfType<PirateCannonBall>();
        ASSERT_EQ(shots.size(), 2u);
        for (const Ref<PirateCannonBall>& shot : shots) {
            EXPECT_FLOAT_EQ(shot->m_LifeTime, seconds) << "a bonus of " << bonus;
            shot->End();
        }
    }
}

}  // namespace
