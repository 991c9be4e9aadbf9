#pragma once

#include "engine/core/callback.h"
#include "foundation/singletons/singleton_object.h"

// The general timer for fire-and-forget steps. A pending call cannot be cancelled and outlives scene changes, so a
// callback that touches a scene object is bound to it: CallFuncDelay::CallFunc(1, true, Bind(this, &Popup::Hide)).
class CallFuncDelay : public SingletonObject<CallFuncDelay> {
public:
    static CallFuncDelay& getInstance() { return SingletonObject::getInstance("CallFuncDelay"); }

    // The callback never runs before the next frame. Real time also passes while the game is paused.
    static void CallFunc(float delay, bool isRealTime, Action<> function);
    void DoCallFunc(float delay, bool isRealTime, Action<> function);
};
