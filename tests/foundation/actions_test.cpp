/*
 * Runs scheduled actions on one awake node and checks when they fire and where they leave it. The
 * tests schedule an action, let time pass and compare the node's clock, its position or a string
 * of calls with the expected course. Times are compared with a small tolerance because time passes
 * in frames.
 */
#include "foundation/actions/actions.h"

#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::FloatNear;

class ActionsTest : public EngineTest {
protected:
    ActionsTest() { m_Actor.setAwake(true); }

    // Gives a callback that notes the node's own clock, so m_Times holds in order the firings of
    // all the actions scheduled with it.
    auto NoteTime() {
        return [this] { m_Times.push_back(m_Actor.localTime); };
    }
    static auto About(float seconds) { return FloatNear(seconds, 0.08f); }

    Actions::Node& m_Actor = Node::Create("Actor").Add<Actions::Node>();
    std::vector<float> m_Times;
};

TEST_F(ActionsTest, AnOffsetBringsTheFirstFiringForwardAndTheBoundEndsThem) {
    // An interval of 2 with an offset of 2 puts the first firing at 0, and the bound of 3 ends
    // them at 4, though 6 and 8 would fit in the 9 s. The second action adds no time, as its
    // condition holds from the start.
    m_Actor.schedule(Actions::callFunc(NoteTime(), 2, 3, 2));
    m_Actor.schedule(Actions::repeatUntil(NoteTime(), 0, [] { return true; }));
    RunSeconds(9);
    EXPECT_THAT(m_Times, ElementsAre(About(0), About(2), About(4)));
}

TEST_F(ActionsTest, ARepeatedSequenceKeepsItsStagger) {
    using namespace Actions;
    // The spawn lasts as long as its longest member, 1 s, so a round takes 3 s and fires at 1, 4
    // and 7. The 2 comes from the other action, which fires once when its condition first holds.
    m_Actor.schedule(repeatForever({spawn({delay(0.5f), delay(1)}), callFunc(NoteTime(), 0), delay(2)}));
    m_Actor.schedule(executeOn(callFunc(NoteTime(), 0), [&] { return m_Actor.localTime > 2; }));
    RunSeconds(8);
    EXPECT_THAT(m_Times, ElementsAre(About(1), About(2), About(4), About(7)));
}

TEST_F(ActionsTest, EveryMoveCoversItsDistanceWithItsOwnProfile) {
    // Half time tells the profiles apart: an even move has covered 2 of 4, dashBy 1 as it gathers
    // speed, slideTo 3 as it slows down. The shake is out at 4 by then and back at 0 in the end.
    const struct {
        Actions::ActionEvent move;
        float atHalfTime, atEnd;
    } cases[] = {
        {Actions::moveBy({4, 0}, 2, true), 2, 4}, {Actions::tweenBy({4, 0}, 2), 2, 4},
        {Actions::tweenTo({4, 0}, 2), 2, 4},      {Actions::dashBy({4, 0}, 2), 1, 4},
        {Actions::slideTo({4, 0}, 2), 3, 4},      {Actions::shake({4, 0}, 2, 0, false), 4, 0},
    };
    for (const auto& test : cases) {
        m_Actor.SetPosition({0, 0});
        m_Actor.schedule(test.move);
        RunSeconds(1);
        EXPECT_NEAR(m_Actor.Position().x, test.atHalfTime, 0.1) << &test - cases;
        // Ends 1 s after the move does, so the node must also have come to rest.
        RunSeconds(2);
        EXPECT_NEAR(m_Actor.Position().x, test.atEnd, 0.1) << &test - cases;
    }
}

TEST_F(ActionsTest, TurnsWrapAndScalesLandExactly) {
    // 170 + 20 = 190, which wraps to -170.
    m_Actor.angle = 170;
    m_Actor.schedule(Actions::rotateBy(20, 1));
    m_Actor.schedule(Actions::scaleTo({3, 3}, 1));
    RunSeconds(2);
    EXPECT_EQ(m_Actor.GetNode().LocalRotation(), -170);
    EXPECT_EQ(m_Actor.GetNode().LocalScale(), Vec2(3, 3));
}

TEST_F(ActionsTest, ASequenceRunsInItsOrderAndItsStopHolds) {
    using namespace Actions;
    std::string calls;
    // The inner callback copies name, since the parameter is gone once note returns, but shares
    // calls.
    const auto note = [&](const char* name) { return [&calls, name] { calls += name; }; };
    // The move covers 3 between seconds 1 and 2 and, with false as its last argument, keeps its
    // speed through the delay. That adds 3 more by second 3, where stop holds the node at 6.
    const ActionEvent run = sequence(
        {delay(1), callFunc(note("a"), 0), moveBy({3, 0}, 1, false), callFunc(note("b"), 0), delay(1), stop()});
    m_Actor.schedule(sequence({run, callFunc(note("c"), 0)}));

    RunSeconds(1.5f);
    EXPECT_EQ(calls, "a");
    RunSeconds(1);
    EXPECT_EQ(calls, "ab");
    RunSeconds(1);
    EXPECT_EQ(calls, "abc");
    EXPECT_NEAR(m_Actor.Position().x, 6, 0.1);
    RunSeconds(1);
    EXPECT_NEAR(m_Actor.Position().x, 6, 0.1) << "stopped";
}

TEST_F(ActionsTest, ARepetitionKeepsItsPaceRoundAfterRound) {
    using namespace Actions;
    std::vector<float> last, nested;
    m_Actor.schedule(repeatForever({delay(1), callFunc([&] { last.push_back(m_Actor.localTime); }, 0)}));
    // A round is the spawn's 0.5 s plus the delay of 1 s, so the firings lie 1.5 s apart: 0.5, 2
    // and 3.5.
    m_Actor.schedule(repeatForever({spawn({callFunc([&] { nested.push_back(m_Actor.localTime); }, 0.5f)}), delay(1)}));
    RunSeconds(4.2f);
    EXPECT_THAT(last, ElementsAre(About(1), About(2), About(3), About(4)));
    EXPECT_THAT(nested, ElementsAre(About(0.5f), About(2), About(3.5f)));
}

TEST_F(ActionsTest, ABriefTickStopsTheClockAndSetsItBack) {
    m_Actor.setAwake(false);
    // Runs the clock of a sleeping node for 1 s and then sets it to 0; the second argument decides
    // whether operating stays on afterwards.
    m_Actor.tempTick(1, false);
    RunSeconds(0.5f);
    EXPECT_THAT(m_Actor.localTime, About(0.5f));
    RunSeconds(1);
    EXPECT_EQ(m_Actor.localTime, 0);
    EXPECT_FALSE(m_Actor.tick);
    EXPECT_FALSE(m_Actor.operating);

    m_Actor.tempTick(1, true);
    RunSeconds(1.5f);
    EXPECT_EQ(m_Actor.localTime, 0);
    EXPECT_TRUE(m_Actor.operating) << "kept operating";
}

TEST_F(ActionsTest, TheNodeFacesThePlayerAndKeepsItsVelocityWhenAccelerationEnds) {
    // Degrees count from the positive x axis with up as 90; straight left gives 180, not -180.
    const std::pair<Vec2, float> cases[] = {{{0, 5}, 90}, {{0, -5}, -90}, {{5, 0}, 0}, {{-5, 0}, 180}, {{3, 3}, 45}};
    for (const auto& [player, degrees] : cases) {
        Actions::Node::playerPos() = player;
        EXPECT_NEAR(m_Actor.getPlayerDirection(), degrees, 1e-3) << player.x << "," << player.y;
    }

    m_Actor.setVelocity(Vec2{2, 0});
    // No frame runs before the next call clears it, so this acceleration never acts and the node
    // covers 2 in 1 s.
    m_Actor.setAcceleration(Vec2{1, 1});
    m_Actor.setAcceleration(0, 0, 0);
    EXPECT_EQ(m_Actor.acceleration, Vec2(0, 0));
    RunSeconds(1);
    EXPECT_NEAR(m_Actor.Position().x, 2, 0.05);
    EXPECT_EQ(m_Actor.velocity, Vec2(2, 0));
}

}  // namespace
