/*
 * Loads the control layer from its template and feeds it touches and keys, checking the path from
 * the screen through the joystick and the handler's axis to the walking hero. Input only queues up
 * what a finger or key does, so each feed needs at least a frame before its result can be read. A
 * finger stays down and a key stays pressed until its release is fed. The tests also cover what
 * lets go of a held stick without a lift: hiding it and starting a mission.
 */
#include "combat/hero/hero_test.h"
#include "engine/ui/ui_joystick.h"
#include "engine/ui/ui_space.h"
#include "foundation/text/game_setting.h"
#include "support/ui_test.h"

namespace {

// The run's control layer from its template, steering the Knight with real touches and keys.
class HeroControlTest : public WithUi<HeroTest> {
protected:
    // The setting lives in a singleton, so a test that picked another stick would pass its choice
    // on to later tests.
    ~HeroControlTest() override { GameSetting::getInstance().JOYSTICK_TYPE = 1; }

    // The order matters: the setting must be in place before the handler that reads it is created,
    // and m_Input must hold that handler before the hero is spawned.
    HeroController& SpawnWithSticks(int joystickType) {
        GameSetting::getInstance().JOYSTICK_TYPE = joystickType;
        m_Input = Prefab<HeroControlEventHandler>::Load(HeroControlEventHandler::kTemplate).Instantiate();
        HeroController& hero = Spawn();
        RunFrames();
        return hero;
    }

    // Reads the stick in use from its place on screen, so it needs the handler to have picked one:
    // call SpawnWithSticks first.
    Vec2 StickMiddle() const { return Ui::ScreenRect(m_Input->m_MoveJoystick->Background().GetNode()).Center(); }
    // Half the width of the stick's background as a vector to the right. Scaled or subtracted from
    // the middle, it gives pulls that do not depend on the screen's size.
    Vec2 StickReach() const {
        return {Ui::ScreenRect(m_Input->m_MoveJoystick->Background().GetNode()).Size().x / 2, 0};
    }
};

TEST_F(HeroControlTest, TheSettingPicksOneOfTheThreeSticksAndAFingerOnItWalksTheHeroUntilLifted) {
    struct Case {
        int setting;
        // A pointer to member, since each round creates a new handler and the stick has to be
        // looked up in that one.
        Ref<UiJoystick> HeroControlEventHandler::* stick;
    };
    for (const Case& shown :
         {Case{0, &HeroControlEventHandler::m_FixedJoystick}, Case{2, &HeroControlEventHandler::m_DynamicJoystick},
          Case{5, &HeroControlEventHandler::m_FloatingJoytick}}) {
        SCOPED_TRACE(shown.setting);
        HeroController& hero = SpawnWithSticks(shown.setting);
        ASSERT_EQ(m_Input->m_MoveJoystick, (*m_Input).*shown.stick);
        for (const Ref<UiJoystick>& stick :
             {m_Input->m_FixedJoystick, m_Input->m_FloatingJoytick, m_Input->m_DynamicJoystick}) {
            EXPECT_EQ(stick->IsActive(), stick == m_Input->m_MoveJoystick);
        }

        // Down on the stick and pulled right past its reach, still held.
        const Vec2 start = StickMiddle();
        Input::FeedPointerDown(start);
        // At twice the reach the axis must still be cut to a length of 1. At speed 3 the half
        // second covers about 1.5 units, hence the check for more than 1.
        Input::FeedPointerMove(start + StickReach() * 2.0f);
        RunSeconds(0.5f);
        EXPECT_EQ(m_Input->m_AxisVector, Vec2(1, 0));
        EXPECT_GT(hero.Position().x, 1);
        EXPECT_NEAR(hero.Position().y, 0, 1e-3);
        EXPECT_EQ(hero.m_CurrentState, HeroState::Run);

        Input::FeedPointerUp(start + StickReach() * 2.0f);
        RunFrames(3);
        // The position is taken a few frames after the lift, once the hero stands; from there it
        // must not drift at all.
        const Vec2 stopped = hero.Position();
        RunSeconds(0.3f);
        EXPECT_EQ(hero.Position(), stopped);
        EXPECT_EQ(m_Input->m_AxisVector, Vec2(0, 0));
        EXPECT_EQ(hero.m_CurrentState, HeroState::Idle);
        // Both go at once, so that the next round's touch cannot reach this handler or steer this
        // hero.
        m_Input->GetNode().DestroyNow();
        hero.GetNode().DestroyNow();
    }
}

// The push is not proportional. At 2 % of the reach the axis stays zero, while at 10 % the hero
// covers the full 3 units in a second; a proportional stick would give 0.3.
TEST_F(HeroControlTest, AThumbInsideTheDeadZoneRestsAndAnyPullBeyondItWalksAtFullSpeed) {
    HeroController& hero = SpawnWithSticks(1);
    const Vec2 start = StickMiddle();
    Input::FeedPointerDown(start);
    Input::FeedPointerMove(start + StickReach() * 0.02f);
    RunSeconds(0.3f);
    EXPECT_EQ(m_Input->m_AxisVector, Vec2(0, 0));
    EXPECT_NEAR(hero.Position().x, 0, 1e-3);

    // A tenth of the reach counts as a full push.
    Input::FeedPointerMove(start + StickReach() * 0.1f);
    RunSeconds(1);
    EXPECT_NEAR(hero.Position().x, 3, 0.15f);
    Input::FeedPointerUp(start);
    RunFrames();
}

TEST_F(HeroControlTest, TheArrowsAndWasdSteerWhileNoFingerDoesAndHidingTheStickLetsGoOfIt) {
    HeroController& hero = SpawnWithSticks(1);
    Input::FeedKey(Key::W, true);
    RunSeconds(0.5f);
    EXPECT_EQ(m_Input->m_AxisVector, Vec2(0, 1));
    EXPECT_GT(hero.Position().y, 1);
    Input::FeedReleaseKeys();
    RunFrames(2);
    EXPECT_EQ(m_Input->m_AxisVector, Vec2(0, 0));

    Input::FeedPointerDown(StickMiddle());
    Input::FeedPointerMove(StickMiddle() - StickReach());
    RunFrames(2);
    ASSERT_TRUE(m_Input->m_MoveJoystick->IsHeld());
    // No lift is fed, so the stick has to drop the finger by itself. Otherwise the axis would stay
    // at its last pull and the hero would walk on with no stick in sight.
    m_Input->ShowBtnMove(false);
    RunFrames(2);
    EXPECT_FALSE(m_Input->m_MoveJoystick->IsHeld());
    EXPECT_EQ(m_Input->m_AxisVector, Vec2(0, 0));
}

TEST_F(HeroControlTest, AMissionStartLetsGoOfAFingerStillOnTheStick) {
    SpawnWithSticks(1);
    Input::FeedPointerDown(StickMiddle());
    Input::FeedPointerMove(StickMiddle() + StickReach());
    RunFrames(2);
    ASSERT_TRUE(m_Input->m_MoveJoystick->IsHeld());
    // The run reaches the stick through this field, so it has to be set before StartMission.
    m_Run->m_HeroControlEventHandler = m_Input;
    m_Run->StartMission();
    RunFrames(2);
    EXPECT_FALSE(m_Input->m_MoveJoystick->IsHeld());
    // Letting go must not hide the stick, which the player needs from the first moment of the
    // mission.
    EXPECT_TRUE(m_Input->m_MoveJoystick->IsActive());
    EXPECT_EQ(m_Input->m_AxisVector, Vec2(0, 0));
    // Ends the touch, which is still down as far as the input is concerned.
    Input::FeedPointerUp(StickMiddle());
}

// With IS_AUTO on, the axis belongs to the code that wrote it. The D key would otherwise turn it
// to (1, 0), and one counter serves both events, so a single call of either would show.
TEST_F(HeroControlTest, SteeredByCodeTheHandlerReadsNothingAndRaisesNothing) {
    SpawnWithSticks(1);
    m_Input->IS_AUTO = true;
    m_Input->m_AxisVector = {0, -1};
    int calls = 0;
    m_Input->ActionMove.Add(&*m_Input, [&calls] { ++calls; });
    m_Input->ActionMoveEnd.Add(&*m_Input, [&calls] { ++calls; });
    Input::FeedKey(Key::D, true);
    RunFrames(5);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(m_Input->m_AxisVector, Vec2(0, -1));
    Input::FeedReleaseKeys();
}

}  // namespace
