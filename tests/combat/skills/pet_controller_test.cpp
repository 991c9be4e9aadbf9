/*
 * Checks how a pet follows a point attached to its hero and which way it faces. Movement happens
 * in physics steps, so the pet counts them and the tests advance by steps instead of seconds. Each
 * test places the pet at a known gap from the point and measures what remains.
 */
#include "combat/skills/pet_controller.h"

#include "enemies/units/enemy_controller.h"
#include "skill_fixture.h"

namespace {

// Counts its physics steps, so that a test can take them one at a time.
class SteppingPet : public PetController {
public:
    void FixedUpdate() override {
        // Counted after the base step, so a raised count means the movement is done.
        PetController::FixedUpdate();
        ++m_Steps;
    }
    int m_Steps = 0;
};

class PetControllerTest : public SkillTest {
protected:
    PetControllerTest() {
        Spawn();
        Node& node = Node::Create("Pet");
        m_Pet = node.Add<SteppingPet>();
        m_Pet->m_SpineHolder = node.AddChild("Spine");
        m_Pet->m_LerpDistance = 2;
        m_Pet->m_Hero = m_Hero;
        // The point is a child of the hero, so it moves along with it.
        m_Pet->m_TargetMovement = Hero().GetNode().AddChild("PetPoint", {0, 1});
        m_Pet->Activate();
    }

    Vec2 Point() const { return m_Pet->m_TargetMovement->Position(); }

    void RunPhysicsSteps(int steps) {
        const int until = m_Pet->m_Steps + steps;
        ASSERT_TRUE(RunUntil([&] { return m_Pet->m_Steps >= until; }));
    }

    Ref<SteppingPet> m_Pet;
};

TEST_F(PetControllerTest, ClosesAShareOfAFarGapAndASteadyStepOfANearOne) {
    m_Pet->SetPosition(Point() + Vec2{5, 0});
    RunPhysicsSteps(1);
    // A gap of 5 exceeds the lerp distance of 2, so one step leaves 5 x 0.9 = 4.5.
    EXPECT_NEAR(Distance(m_Pet->Position(), Point()), 4.5f, 1e-4f) << "10% of the gap";

    m_Pet->SetPosition(Point() + Vec2{1, 0});
    RunPhysicsSteps(1);
    // Within the lerp distance the pet moves at a steady 4 units a second.
    EXPECT_NEAR(Distance(m_Pet->Position(), Point()), 1 - 4 * Time::FixedDelta(), 1e-4f);
    RunPhysicsSteps(20);
    EXPECT_NEAR(Distance(m_Pet->Position(), Point()), 0, 1e-5f) << "without overshooting";
}

TEST_F(PetControllerTest, FacesWithTheHeroAndStandsStillWhileItIsDead) {
    RunPhysicsSteps(1);
    EXPECT_FLOAT_EQ(m_Pet->m_SpineHolder->LocalScale().x, 1) << "the first step always mirrors";
    Hero().m_TowardDirect = MoveDirect::Left;
    RunPhysicsSteps(1);
    EXPECT_FLOAT_EQ(m_Pet->m_SpineHolder->LocalScale().x, -1);

    Hero().DoHitted(5000, false);
    RunFrames(2);
    m_Pet->SetPosition(Point() + Vec2{5, 0});
    // Turned after death, so the unchanged mirror shows that facing stops too.
    Hero().m_TowardDirect = MoveDirect::Right;
    RunPhysicsSteps(5);
    EXPECT_NEAR(Distance(m_Pet->Position(), Point()), 5, 1e-4f);
    EXPECT_FLOAT_EQ(m_Pet->m_SpineHolder->LocalScale().x, -1);
}

}  // namespace
