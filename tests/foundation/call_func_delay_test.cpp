/*
 * Checks delayed calls on game time and on unscaled time: while the time scale is zero only the
 * unscaled calls come due, and the game-time call follows once the scale is back at one.
 */
#include "foundation/util/call_func_delay.h"

#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/time/time.h"
#include "support/engine_test.h"

namespace {

using DelayedCall = EngineTest;

TEST_F(DelayedCall, EachRunsOnceOnItsOwnClock) {
    std::string calls;
    Time::SetScale(0);
    CallFuncDelay::CallFunc(0.1f, false, [&] { calls += "game "; });
    CallFuncDelay::CallFunc(0.5f, true, [&] { calls += "late "; });
    CallFuncDelay::CallFunc(0.2f, true, [&] { calls += "soon "; });
    // The throw has to cost exactly one recorded error and leave the calls queued after it
    // running; the empty function adds none.
    CallFuncDelay::CallFunc(0, true, [] { throw std::runtime_error("broken"); });
    CallFuncDelay::CallFunc(0, true, {});
    CallFuncDelay::CallFunc(0, true, [&] { calls += "next "; });
    EXPECT_EQ(calls, "");
    RunSeconds(1);
    EXPECT_EQ(calls, "next soon late ");
    EXPECT_EQ(TakeErrors().size(), 1u);

    Time::SetScale(1);
    Templates::Register("Scenes/Next", [](Node&) {});
    Scenes::Load("Next");
    RunSeconds(1);
    EXPECT_EQ(calls, "next soon late game ") << "a scene change keeps the pending calls";
}

}  // namespace
