/*
 * Runs one scripted tutorial at a time as a list of steps, with all progress kept in a single
 * Runner. ShowTutorial loads the steps and shows the first; NextAction, called by the mask's taps
 * or by a wait that ran out, repeats the step or moves to the next until CloseTutorial clears
 * everything. A scene load enters through UpdateScene, which shows the current step again. Steps
 * whose scene differs from the previous step's therefore hold still until that load arrives.
 * Callbacks for start and finish live outside the Runner, in RunningCallbacks.
 */
#include "home/tutorial/tutorial_mgr.h"

#include "analytics/log/progression_log.h"
#include "data/config/game_player_prefs.h"
#include "data/config/pref_keys.h"
#include "data/config/tutorials.h"
#include "engine/core/services.h"
#include "engine/scene/scenes.h"
#include "foundation/util/call_func_delay.h"
#include "home/features/game_features_utils.h"
#include "home/scene/scene_home.h"
#include "home/talents/scene_upgrade.h"
#include "home/tutorial/popup_tutorial_mask.h"

namespace TutorialMgr {
namespace {

// Lives as long as the app, and hears of every scene load however it was asked for.
struct Runner : Object {
    Runner() {
        Scenes::OnLoaded().Add(this, [](const std::string&) { UpdateScene(); });
    }

    Shared<DBTutorial> _currentTutorial;
    Rows<DBTutorialAction> listAction;
    Shared<DBTutorialAction> _currentTutorialAction;
    int actionIndex = 0;
    // Shows of the current step still owed.
    int actionRepeat = 0;
    std::string prevScene, currentScene;
    // Each wait takes the next ticket; only the holder of the latest may advance, so that a wait begun again after a
    // scene load does not pass the step a second time.
    uint64_t waitTicket = 0;
};

Runner& State() {
    return Services::Get<Runner>();
}

// A step without data gives 0, which NextAction treats like 1: the step shows once.
int RepeatsOf(const DBTutorialAction& step) {
    return step.data ? step.data->repeat_action : 0;
}

void DoWait(const Shared<DBTutorialAction>& step, bool shouldNext) {
    const uint64_t ticket = ++State().waitTicket;
    const float seconds = step->data ? step->data->time_wait : 0;
    CallFuncDelay::CallFunc(seconds, false, [ticket, step, shouldNext] {
        const Runner& runner = State();
        // The timer is not cancelled when things change, so it checks on waking whether it still
        // matters. A newer wait or a closed tutorial has raised waitTicket, and a step passed by
        // other means no longer matches. With shouldNext false the timer ends without effect, and
        // the scene load starts a new wait instead.
        if (!shouldNext || ticket != runner.waitTicket || runner._currentTutorialAction.Get() != step.Get()) return;
        NextAction();
    });
}

void ShowMask(const Shared<DBTutorialAction>& step, bool canSkip, bool justChangeScene) {
    PopupTutorialMask::getInstance().ShowDelay(step, canSkip, justChangeScene);
}

void ShowAction(const Shared<DBTutorialAction>& step, bool justChangeScene) {
    if (!step) return;
    Runner& runner = State();
    // A step that asks for the home tab already open has nothing left to do, so it counts as done
    // at once. This uses up one repeat like a tap would.
    if (const SceneHome* home = SceneHome::instance();
        home && GameFeaturesUtils::IsOnSameTabTutorial(step->target_name, home->CurrentTab()))
        return NextAction();
    runner.currentScene = step->scene;
    // The previous step's scene tells whether a scene change is due. The first step has no
    // predecessor and compares with itself, so it never waits for a load. If step 0 lies in scene
    // A and step 1 in scene B, step 1 holds until UpdateScene comes.
    runner.prevScene = runner.actionIndex > 0 && runner.actionIndex - 1 < std::ssize(runner.listAction)
                           ? runner.listAction[runner.actionIndex - 1]->scene
                           : runner.currentScene;
    if (step->action == "speak" || step->action == "click") {
        // Only a step with force below 1 may be skipped from the start.
        if (step->data && runner._currentTutorial) ShowMask(step, step->data->force < 1, justChangeScene);
    } else if (step->action == "wait") {
        PopupTutorialMask::HideIfShown();
        // Time counts towards the next step only once its scene is there: either it was just
        // loaded, or the previous step was in the same one.
        DoWait(step, justChangeScene || runner.prevScene == runner.currentScene);
    }
}

void ClearAll() {
    RunningCallbacks().OnTutorialStart = {};
    RunningCallbacks().OnTutorialFinsh = {};
}

}  // namespace

bool ShowTutorial(const std::string& name_code, bool /*checkAction*/) {
    Runner& runner = State();
    if (runner._currentTutorial) {
        ClearAll();
        return false;
    }
    const Shared<DBTutorial> tutorial = DBHelper::GetTutorialByNameCode(name_code);
    if (!tutorial) return false;
    runner.listAction = DBHelper::GetTutorialActions(tutorial->tutorialId);
    runner.actionIndex = 0;
    if (runner.listAction.empty()) {
        ClearAll();
        runner._currentTutorial = {};
        runner._currentTutorialAction = {};
        return false;
    }
    runner._currentTutorial = tutorial;
    runner._currentTutorialAction = runner.listAction.front();
    runner.actionRepeat = RepeatsOf(*runner._currentTutorialAction);
    ShowAction(runner._currentTutorialAction, false);
    // The exchange empties the slot before the call, so the callback runs at most once and finds
    // the slot free to fill.
    CallIfSet(std::exchange(RunningCallbacks().OnTutorialStart, {}));
    TKGameLog::LogTutorialStart(std::to_string(tutorial->tutorialId));
    return true;
}

bool ShowTutorial(const std::string& name_code, Action<> onStart, Action<> onFinish, bool checkAction) {
    // The callbacks go in first because the other overload may already call onStart before it
    // returns.
    SetupCallback(std::move(onStart), std::move(onFinish));
    return ShowTutorial(name_code, checkAction);
}

void SetupCallback(Action<> onStart, Action<> onFinish) {
    RunningCallbacks().OnTutorialStart = std::move(onStart);
    RunningCallbacks().OnTutorialFinsh = std::move(onFinish);
}

void NextAction() {
    Runner& runner = State();
    if (!runner._currentTutorial) return;
    // The show already made counts as one. With repeat_action 3 the counter goes to 2 and 1, each
    // showing the step again, then to 0, which moves on: three shows in all.
    if (runner._currentTutorialAction && --runner.actionRepeat >= 1)
        return ShowAction(runner._currentTutorialAction, false);
    const int next = runner.actionIndex + 1;
    // Compared with the list's present size, so steps added while the tutorial runs are played
    // too. With three steps, index 2 gives next 3 and the tutorial ends.
    if (next >= std::ssize(runner.listAction)) {
        // Logged before closing, which drops the tutorial and its id. Skip goes straight to
        // CloseTutorial and logs no completion.
        TKGameLog::LogTutorialComplete(std::to_string(runner._currentTutorial->tutorialId), 0);
        return CloseTutorial();
    }
    runner.actionIndex = next;
    runner._currentTutorialAction = runner.listAction[next];
    runner.actionRepeat = RepeatsOf(*runner._currentTutorialAction);
    TKGameLog::LogTutorialStep(std::to_string(runner._currentTutorial->tutorialId), next);
    ShowAction(runner._currentTutorialAction, false);
}

void Skip() {
    CloseTutorial();
}

void TargetNull(bool jusChangeScene) {
    const Runner& runner = State();
    // When neither holds, the step's scene is still to come; nothing happens now, and UpdateScene
    // shows the step again after the load.
    if (jusChangeScene || runner.prevScene == runner.currentScene) Skip();
}

void UpdateScene() {
    Runner& runner = State();
    if (!runner._currentTutorial) return;
    if (runner.actionIndex >= std::ssize(runner.listAction)) return CloseTutorial();
    runner._currentTutorialAction = runner.listAction[runner.actionIndex];
    // The repeats start over in full, since the step is shown afresh in the loaded scene.
    runner.actionRepeat = RepeatsOf(*runner._currentTutorialAction);
    ShowAction(runner._currentTutorialAction, true);
}

void CloseTutorial() {
    Runner& runner = State();
    // Must come before the state is cleared, which loses the name. A skipped tutorial is marked
    // here as well, so Trigger will not start it again.
    if (runner._currentTutorial) SetTutorialOpened(runner._currentTutorial->name_code);
    runner._currentTutorial = {};
    runner.listAction.clear();
    runner._currentTutorialAction = {};
    runner.actionIndex = 0;
    // Voids a wait still pending, so its timer cannot advance a tutorial started later.
    ++runner.waitTicket;
    // Called with the Runner already empty, so the callback sees no tutorial running.
    CallIfSet(std::exchange(RunningCallbacks().OnTutorialFinsh, {}));
    RunningCallbacks().OnTutorialStart = {};
    PopupTutorialMask::Remove();
    if (SceneHome* home = SceneHome::instance(); home && !SceneUpgrade::IS_DOING_UPGRADE)
        home->CheckGameFeaturesStatus();
}

void AddCustomAction(const Shared<DBTutorialAction>& action) {
    if (State()._currentTutorial && action) State().listAction.push_back(action);
}

Shared<DBTutorial> CurrentTutorial() {
    return State()._currentTutorial;
}

Shared<DBTutorialAction> CurrentAction() {
    return State()._currentTutorialAction;
}

int ActionIndex() {
    return State().actionIndex;
}

int StepCount() {
    return static_cast<int>(State().listAction.size());
}

}  // namespace TutorialMgr
