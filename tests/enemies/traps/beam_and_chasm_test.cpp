/*
 * Checks two level hazards in a live scene: a beam that switches on and off, and a chasm that
 * swallows whoever is over it. The beam tests build a trap with Beam, switch it with DoOn and
 * DoOff, and judge it with On as simulated time passes. The chasm tests first place the hero or an
 * enemy clear of the drop, then move it over and watch what follows. The waits add up, so changing
 * one shifts each later check in the same test.
 */
#include <gtest/gtest.h>

#include "data/catalogue/heroes/hero_model.h"
#include "enemies/traps/beam_trap.h"
#include "enemies/units/enemy_controller.h"
#include "enemies/units/enemy_placement.h"
#include "engine/physics/collider.h"
#include "engine/time/time.h"
#include "trap_fixture.h"

namespace {

class BeamAndChasmTest : public TrapTest {
protected:
    // The beam comes back armed but not burning; a test has to call DoOn to begin its cycle.
    BeamTrap& Beam(Vec2 at, bool automatic = true) {
        BeamTrap& beam = Prefab<BeamTrap>::Load("LevelDesign/MapObjects/BeamTrap").Instantiate({.position = at});
        beam.AUTO_ON_OFF = automatic;
        beam.ActiveTrap();
        return beam;
    }
    // Burning means that it both hurts and shows; with either one off the beam counts as off.
    static bool On(const BeamTrap& beam) { return beam.m_Collider->IsEnabled() && beam.m_DisplayEffect->IsActive(); }
};

TEST_F(BeamAndChasmTest, ABeamLiesAlongItsHeight) {
    BeamTrap& beam = Beam({3, 0});
    beam.m_Height = 6;
    // Setting m_Height is followed by this call, which fits the box and the end point to it. The
    // box is centred at half the height, 3 of 6, so that it starts at the beam's own position.
    beam.UpdateSize();
    const auto& box = dynamic_cast<const BoxCollider&>(*beam.m_Collider);
    EXPECT_EQ(box.m_Size, (Vec2{0.2f, 6}));
    EXPECT_EQ(box.m_Offset, (Vec2{0, 3}));
    EXPECT_EQ(beam.m_EndPos->LocalPosition(), (Vec2{0, 6}));
}

// With the defaults the beam winds up for a second of real time, burns until two seconds after the switch-on, rests
// two, and goes again; only while it burns does it hurt the hero standing in it.
TEST_F(BeamAndChasmTest, ABeamCyclesAndHurtsOnlyWhileItBurns) {
    BeamTrap& beam = Beam({0, -1});
    RunFrames(3);
    EXPECT_FALSE(On(beam)) << "nothing before the first switch-on";
    // The clock starts here. The checks below fall at 0.9 s (winding up), 1.1 and 1.9 (burning),
    // 2.1 (off), 4.7 (winding up again) and 5.2 (burning).
    beam.DoOn();
    RunSeconds(0.9f);
    EXPECT_FALSE(On(beam)) << "winding up";
    EXPECT_FLOAT_EQ(Live().m_HP, 1000);
    RunSeconds(0.2f);
    EXPECT_TRUE(On(beam));
    RunSeconds(0.8f);
    const float burnt = 1000 - Live().m_HP;
    EXPECT_GE(burnt, 40) << "on entry and again at each re-arm";
    EXPECT_LE(burnt, 60);
    RunSeconds(0.2f);
    EXPECT_FALSE(On(beam)) << "off two seconds after the switch-on";
    RunSeconds(2.6f);
    EXPECT_FLOAT_EQ(1000 - Live().m_HP, burnt) << "the off phase is harmless";
    EXPECT_FALSE(On(beam)) << "switched on again at four seconds, and winding up";
    RunSeconds(0.5f);
    EXPECT_TRUE(On(beam));
}

TEST_F(BeamAndChasmTest, AManualBeamStaysAsItIsSwitched) {
    BeamTrap& beam = Beam({4, 0}, false);
    beam.DoOn();
    // Longer than the two seconds after which an automatic beam would have gone off.
    RunSeconds(6);
    EXPECT_TRUE(On(beam));
    beam.DoOff();
    RunSeconds(6);
    EXPECT_FALSE(On(beam)) << "nothing schedules the next switch";

    // A beam that is not armed never comes on, though it still plans its switch-off.
    BeamTrap& idle = Beam({6, 0});
    idle.DeActiveTrap();
    idle.DoOn();
    EXPECT_TRUE(idle.IsInvoking("DoOff"));
    // Between one and two seconds after DoOn an armed beam would be burning, so this moment tells
    // the two apart.
    RunSeconds(1.5f);
    EXPECT_FALSE(On(idle));
}

// A fall costs a quarter of the hero's most hit points, and at least one.
class ChasmFallTest : public BeamAndChasmTest, public testing::WithParamInterface<std::pair<float, float>> {};

TEST_P(ChasmFallTest, AHeroThatFallsLosesAShareOfItsHPAndComesBack) {
    const auto [hp, lost] = GetParam();
    // Both the most and the current hit points are set, so the hero falls at full health.
    Hero().m_HeroData->m_HP = Live().m_HP = hp;
    Hero().SetPosition({-3, 0});
    Hero().m_RespawnPos = {-3, 0};  // clear of the drop
    Prefab<>::Load("LevelDesign/MapObjects/Chasm").Instantiate({.position = Vec2{0, 0}});
    RunFrames(2);
    Hero().SetPosition({0, -0.2f});
    ASSERT_TRUE(RunUntil([&] { return Hero().m_WaitRespawn; }, 0.3f)) << "it falls";
    EXPECT_FLOAT_EQ(hp - Live().m_HP, lost);
    // This wait and the next limit span 1.3 to 1.7 s after the fall, on either side of the
    // expected 1.5.
    RunSeconds(1.3f);
    EXPECT_TRUE(Hero().m_WaitRespawn);
    ASSERT_TRUE(RunUntil([&] { return !Hero().m_WaitRespawn; }, 0.4f)) << "back 1.5 s after the fall";
    EXPECT_EQ(Hero().Position(), (Vec2{-3, 0}));
}

// A quarter of 1000 is 250; a quarter of 2 is 0.5, which the minimum raises to 1.
INSTANTIATE_TEST_SUITE_P(Falls, ChasmFallTest, testing::Values(std::pair{1000.0f, 250.0f}, std::pair{2.0f, 1.0f}));

TEST_F(BeamAndChasmTest, AnEnemyPushedIntoAChasmDies) {
    Prefab<>::Load("LevelDesign/MapObjects/Chasm").Instantiate({.position = Vec2{4, 0}});
    const Ref<EnemyController> orc = PlaceEnemy(Prefab<>::Load("Prefabs/GamePlay/Characters/Enemy/act1_orc1"), {6, 0},
                                                {.hp = 500, .dmgMelee = 10, .moveSpeed = 0});
    ASSERT_TRUE(orc);
    // With a move speed of 0 the orc stays 2 units from the chasm's centre. Surviving this second
    // shows that its later death comes from being moved there.
    RunSeconds(1);
    ASSERT_TRUE(orc->IS_ALIVE);
    orc->SetPosition({4, 0});
    RunFrames(3);
    EXPECT_FALSE(orc->IS_ALIVE);
}

}  // namespace
