/*
 * Drives coroutines, named delayed calls and tasks through frames stepped by hand and checks when
 * each of them runs. Actor adds a character to m_Trace at the points its coroutines and calls
 * reach, so comparing one string shows both what ran and in which order. Time moves on through
 * RunFrames and RunSeconds; an expectation placed before them checks what happens at once.
 */
#include <thread>

#include "engine/async/worker.h"
#include "support/engine_test.h"

namespace {

class Actor : public Component {
public:
    std::string m_Trace;

    Routine Mark(char mark, WaitFor wait) {
        co_await wait;
        m_Trace += mark;
    }
    Routine Outer() {
        m_Trace += '(';
        co_await Mark('a', Seconds(0.5f));
        m_Trace += ')';
    }
    Routine StopItself() {
        co_await NextFrame();
        // Stopping does not cut off the code that is running: 's' is still added, and the routine
        // ends at its next co_await, before '!'.
        StopAllRoutines();
        m_Trace += 's';
        co_await NextFrame();
        m_Trace += '!';
    }
    Routine Phases() {
        co_await EndOfFrame();
        m_Trace += 'e';
        co_await PhysicsStep();
        m_Trace += fmt::format("p{}", Time::Delta());
    }
    // The input is taken by value, so the waiting coroutine holds it itself.
    Task<int> Double(Task<int> input) { co_return 2 * co_await input; }
};

Task<int> Fail() {
    co_await NextFrame();
    throw std::runtime_error("boom");
}

class RoutineTest : public EngineTest {
protected:
    Actor& m_Actor = Node::Create("Actor").Add<Actor>();
};

TEST_F(RoutineTest, RunsAtOnceAndWaitsOnTheRightClock) {
    m_Actor.StartRoutine(m_Actor.Outer());
    EXPECT_EQ(m_Actor.m_Trace, "(");

    // The scaled clock now stands still: the 0.5 s inside Outer cannot run out, while RealSeconds
    // goes on counting.
    Time::SetScale(0);
    m_Actor.StartRoutine(m_Actor.Mark('0', Seconds(0)));
    m_Actor.StartRoutine(m_Actor.Mark('r', RealSeconds(0.5f)));
    EXPECT_EQ(m_Actor.m_Trace, "(") << "a wait of 0 still waits for the next frame";
    RunFrames();
    EXPECT_EQ(m_Actor.m_Trace, "(0");
    RunSeconds(1);
    EXPECT_EQ(m_Actor.m_Trace, "(0r");

    Time::SetScale(2);
    // With frames of 1/60 s, scale 2 adds 1/30 s each: 14 frames make 0.467 s, short of 0.5, and
    // the 15th completes it.
    RunFrames(14);
    EXPECT_EQ(m_Actor.m_Trace, "(0r");
    RunFrames();
    EXPECT_EQ(m_Actor.m_Trace, "(0ra)");
}

TEST_F(RoutineTest, WaitsForThePhasesOfAFrame) {
    m_Actor.StartRoutine(m_Actor.Phases());
    RunFrames(2);
    // Time::Delta() read after a physics step gives that step's length, 0.02, not the frame's.
    EXPECT_EQ(m_Actor.m_Trace, "ep0.02");
}

TEST_F(RoutineTest, StopsByHandleFromInsideAndWhenSwitchedOff) {
    m_Actor.StartRoutine(m_Actor.Outer()).Stop();
    RunSeconds(1);
    m_Actor.StartRoutine(m_Actor.StopItself());
    RunSeconds(1);
    const RoutineHandle handle = m_Actor.StartRoutine(m_Actor.Outer());
    // Switching off ends the routine for good; switching on does not revive it, so no "a)" follows
    // the last '('.
    m_Actor.SetActive(false);
    m_Actor.SetActive(true);
    EXPECT_FALSE(handle);
    RunSeconds(1);
    EXPECT_EQ(m_Actor.m_Trace, "(s(");
}

TEST_F(RoutineTest, NamedCallsRepeatCancelAndOutliveBeingSwitchedOff) {
    m_Actor.Invoke("Once", 1, [&] { m_Actor.m_Trace += 'o'; });
    m_Actor.Invoke("Never", 1, [&] { m_Actor.m_Trace += '!'; });
    m_Actor.InvokeRepeating("Tick", 0.3f, 0.5f, [&] { m_Actor.m_Trace += 't'; });
    m_Actor.CancelInvoke("Never");
    m_Actor.SetActive(false);
    // Tick falls at 0.3, 0.8 and 1.3 s and Once at 1 s: t, t, o, t.
    RunSeconds(1.5f);
    EXPECT_EQ(m_Actor.m_Trace, "ttot");
    EXPECT_TRUE(m_Actor.IsInvoking("Tick"));
    EXPECT_FALSE(m_Actor.IsInvoking("Once"));
}

// Calls that fall due in one frame run in the order they were asked for, whatever their due times; one asked for
// in that frame waits for the next, and one cancelled by an earlier one of them does not run.
TEST_F(RoutineTest, CallsDueInOneFrameRunInTheOrderTheyWereAskedFor) {
    m_Actor.Invoke("Late", 0.01f, [&] { m_Actor.m_Trace += 'l'; });
    m_Actor.Invoke("Early", 0.005f, [&] {
        m_Actor.m_Trace += 'e';
        m_Actor.CancelInvoke("Dropped");
        m_Actor.Invoke("Next", 0, [&] { m_Actor.m_Trace += 'n'; });
    });
    // Has the earliest due time, but was asked for last, so Early gets to cancel it first.
    m_Actor.Invoke("Dropped", 0.001f, [&] { m_Actor.m_Trace += '!'; });
    RunFrames();
    EXPECT_EQ(m_Actor.m_Trace, "le");
    EXPECT_TRUE(m_Actor.IsInvoking("Next"));
    RunFrames();
    EXPECT_EQ(m_Actor.m_Trace, "len");
    EXPECT_FALSE(m_Actor.IsInvoking("Next"));
}

TEST_F(RoutineTest, ACompletionCountsOnceBeforeOrAfterTheAwait) {
    const Completion<int> early, late;
    early.Complete(1);
    early.Complete(5);
    EXPECT_EQ(m_Actor.Double(early.GetTask()).Result(), 2);

    const Task<int> waiting = m_Actor.Double(late.GetTask());
    // Both watch one task, which finishes after 1 s: past the first limit, within the second.
    const Task<bool> hasty = FinishesWithin(waiting, 0.5f), patient = FinishesWithin(waiting, 5);
    RunSeconds(1);
    late.Complete(4);
    EXPECT_EQ(waiting.Result(), 8);
    RunFrames();
    EXPECT_FALSE(hasty.Result());
    EXPECT_TRUE(patient.Result());
}

TEST_F(RoutineTest, ATaskEndsWithItsOwner) {
    const Completion<int> input;
    const Task<int> task = m_Actor.Double(input.GetTask());
    m_Actor.GetNode().Destroy();
    RunFrames(2);
    // Too late to matter: the task has already ended with the default int, 0, and not with 8.
    input.Complete(4);
    EXPECT_TRUE(task.IsDone());
    EXPECT_EQ(task.Result(), 0);
}

TEST_F(RoutineTest, AFailureReachesTheAwaiterOrTheLog) {
    // The awaiter takes over the exception and Result() rethrows it, so nothing is logged. Below,
    // the same failure has no awaiter and goes to the log.
    const Task<int> awaited = m_Actor.Double(Fail());
    RunFrames();
    EXPECT_THROW(awaited.Result(), std::runtime_error);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());

    Fail();
    RunFrames();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("boom")));
}

TEST_F(RoutineTest, AWorkerStepRunsOnAnotherThread) {
    const auto task = Workers::Compute([] { return std::this_thread::get_id(); });
    // The result is handed over during a frame, so the task is not done yet, however fast the
    // worker is.
    EXPECT_FALSE(task.IsDone());
    RunFrames();
    ASSERT_TRUE(task.IsDone());
    EXPECT_NE(task.Result(), std::this_thread::get_id());
}

}  // namespace
