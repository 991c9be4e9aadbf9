#pragma once

#include <string>

#include "data/config/db_tutorial.h"
#include "data/config/tutorial_running.h"
#include "data/save/tutorial_marks.h"
#include "data/store/table.h"
#include "engine/core/callback.h"

// The runner of the scripted tutorials: one at a time, step after step, following the player across scene loads. A
// "click" step darkens the screen around a button and waits for the tap on it, a "speak" step shows a text to read,
// and a "wait" step lets time pass. A tutorial that ends or is skipped counts as finished for good; one cut short by
// closing the app starts again from its first step the next time it is triggered.
namespace TutorialMgr {

// False while another tutorial runs (which then loses its callbacks), or when the name has no steps.
bool ShowTutorial(const std::string& name_code, bool checkAction = true);
// Stores both callbacks first, then as above.
bool ShowTutorial(const std::string& name_code, Action<> onStart, Action<> onFinish, bool checkAction = true);
void SetupCallback(Action<> onStart, Action<> onFinish);

// The step is done: it shows again while repeats are owed, else the next one shows, else the tutorial closes.
void NextAction();
// Closes the running tutorial as finished.
void Skip();
// The mask found nothing to highlight: skips when the step's scene is loaded, else waits for it to load.
void TargetNull(bool jusChangeScene);
// After every scene load, which the runner hears of by itself: the current step shows again, in its new surroundings.
void UpdateScene();
void CloseTutorial();

// Appends a step to the running tutorial; nothing while none runs.
void AddCustomAction(const Shared<DBTutorialAction>& action);

// What runs now, for the mask and the triggers. None while idle.
Shared<DBTutorial> CurrentTutorial();
Shared<DBTutorialAction> CurrentAction();
int ActionIndex();
int StepCount();

}  // namespace TutorialMgr
