#pragma once

#include <string>

#include "engine/core/callback.h"

struct DBTutorialAction;

// What home's tutorial runner (TutorialMgr) keeps that the screens below home read or drop: a step's text and the
// callbacks of the tutorial that runs, which a run's result drops as it opens.
namespace TutorialMgr {

struct Callbacks {
    Action<> OnTutorialStart, OnTutorialFinsh;
};
Callbacks& RunningCallbacks();
// Drops the finish callback only.
void ClearCallback();

// In the player's language, else in English, else empty.
std::string GetMessage(const DBTutorialAction& action);

}  // namespace TutorialMgr
