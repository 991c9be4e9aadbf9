/*
 * Suspends on the chosen clock, then runs the action it holds.
 */
#include "combat/skills/wait_to_call.h"

#include "engine/async/waits.h"

Routine WaitToCall(float time, bool isRealTime, Action<> action) {
    co_await (isRealTime ? RealSeconds(time) : Seconds(time));
    if (action) action();
}
