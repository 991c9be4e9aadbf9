#include "foundation/util/call_func_delay.h"

#include "engine/async/waits.h"

namespace {

// Each call is a routine of its own, so one that throws is reported by the engine and troubles no other.
Routine CallAfter(float delay, Clock clock, Action<> function) {
    co_await WaitFor{delay, clock};
    CallIfSet(function);
}

}  // namespace

void CallFuncDelay::CallFunc(float delay, bool isRealTime, Action<> function) {
    getInstance().DoCallFunc(delay, isRealTime, std::move(function));
}

void CallFuncDelay::DoCallFunc(float delay, bool isRealTime, Action<> function) {
    StartRoutine(CallAfter(delay, isRealTime ? Clock::Real : Clock::Game, std::move(function)));
}
