#include "foundation/util/call_func_delay.h"

#include "engine/time/time.h"
#include "support/engine_test.h"

namespace {

using DelayedCall = EngineTest;

TEST_F(DelayedCall, EachRunsOnceOnItsOwnClock) {
    std::string calls;
    Time::SetScale(0);
    CallFuncDelay::CallFunc(0.1f, false, [&] { calls += "game "; });
    CallFuncDelay::CallFunc(0.5f, true, [&] { calls += "late "; });
    CallFuncDelay::CallFunc(0, true, [] { throw std::runtime_error("broken"); });
    CallFuncDelay::CallFunc(0, true, {});
    CallFuncDelay::CallFunc(0, true, [&] { calls += "next "; });
    EXPECT_EQ(calls, "");
    RunSeconds(1);
    EXPECT_EQ(calls, "next late ");
    EXPECT_EQ(TakeErrors().size(), 1u);

    Time::SetScale(1);
    RunSeconds(1);
    EXPECT_EQ(calls, "next late game ");
}

}  // namespace
