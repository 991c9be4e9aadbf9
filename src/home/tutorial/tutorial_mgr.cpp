#include "home/tutorial/tutorial_mgr.h"

#include "analytics/log/progression_log.h"
#include "data/config/game_player_prefs.h"
#include "data/config/pref_keys.h"
#include "data/config/tutorials.h"
#include "data/save/user_data.h"
#include "foundation/util/call_func_delay.h"
#include "home/features/game_features_utils.h"
#include "home/scene/scene_home.h"
#include "home/talents/scene_upgrade.h"
#include "home/tutorial/popup_tutorial_mask.h"

namespace TutorialMgr {
namespace {

struct Runner {
    Shared<DBTutorial> tutorial;
    Rows<DBTutorialAction> steps;
    Shared<DBTutorialAction> step;
    int index = 0;
    int repeats = 0;
    Action<> onStart, onFinish;
    std::string prevScene, currentScene;
    // Each wait takes the next ticket; only the holder of the latest may advance, so that a wait begun again after a
    // scene load does not pass the step a second time.
    uint64_t waitTicket = 0;
};

Runner& State() {
    static Runner runner;
    return runner;
}

int RepeatsOf(const DBTutorialAction& step) {
    return step.data ? step.data->repeat_action : 0;
}

void DoWait(const Shared<DBTutorialAction>& step, bool shouldNext) {
    const uint64_t ticket = ++State().waitTicket;
    const float seconds = step->data ? step->data->time_wait : 0;
    CallFuncDelay::CallFunc(seconds, false, [ticket, step, shouldNext] {
        const Runner& runner = State();
        if (!shouldNext || ticket != runner.waitTicket || runner.step.Get() != step.Get()) return;
        NextAction();
    });
}

void ShowAction(const Shared<DBTutorialAction>& step, bool justChangeScene) {
    if (!step) return;
    Runner& runner = State();
    if (const SceneHome* home = SceneHome::instance();
        home && GameFeaturesUtils::IsOnSameTabTutorial(step->target_name, home->CurrentTab()))
        return NextAction();
    runner.currentScene = step->scene;
    runner.prevScene = runner.index > 0 && runner.index - 1 < std::ssize(runner.steps)
                           ? runner.steps[runner.index - 1]->scene
                           : runner.currentScene;
    if (step->action == "speak" || step->action == "click") {
        if (step->data && runner.tutorial)
            PopupTutorialMask::getInstance().ShowDelay(step, step->data->force < 1, justChangeScene);
    } else if (step->action == "wait") {
        PopupTutorialMask::HideIfShown();
        DoWait(step, justChangeScene || runner.prevScene == runner.currentScene);
    }
}

void ClearAll() {
    Runner& runner = State();
    runner.onStart = {};
    runner.onFinish = {};
}

}  // namespace

bool ShowTutorial(const std::string& name_code, bool /*checkAction*/) {
    Runner& runner = State();
    if (runner.tutorial) {
        ClearAll();
        return false;
    }
    const Shared<DBTutorial> tutorial = DBHelper::GetTutorialByNameCode(name_code);
    if (!tutorial) return false;
    runner.steps = DBHelper::GetTutorialActions(tutorial->tutorialId);
    runner.index = 0;
    if (runner.steps.empty()) {
        ClearAll();
        runner.tutorial = {};
        runner.step = {};
        return false;
    }
    runner.tutorial = tutorial;
    runner.step = runner.steps.front();
    runner.repeats = RepeatsOf(*runner.step);
    ShowAction(runner.step, false);
    CallIfSet(std::exchange(runner.onStart, {}));
    TKGameLog::LogTutorialStart(std::to_string(tutorial->tutorialId));
    return true;
}

bool ShowTutorial(const std::string& name_code, Action<> onStart, Action<> onFinish, bool checkAction) {
    SetupCallback(std::move(onStart), std::move(onFinish));
    return ShowTutorial(name_code, checkAction);
}

void SetupCallback(Action<> onStart, Action<> onFinish) {
    State().onStart = std::move(onStart);
    State().onFinish = std::move(onFinish);
}

void ClearCallback() {
    State().onFinish = {};
}

void NextAction() {
    Runner& runner = State();
    if (!runner.tutorial) return;
    if (runner.step && --runner.repeats >= 1) return ShowAction(runner.step, false);
    const int next = runner.index + 1;
    if (next >= std::ssize(runner.steps)) {
        TKGameLog::LogTutorialComplete(std::to_string(runner.tutorial->tutorialId), 0);
        return CloseTutorial();
    }
    runner.index = next;
    runner.step = runner.steps[next];
    runner.repeats = RepeatsOf(*runner.step);
    TKGameLog::LogTutorialStep(std::to_string(runner.tutorial->tutorialId), next);
    ShowAction(runner.step, false);
}

void Skip() {
    CloseTutorial();
}

void TargetNull(bool jusChangeScene) {
    const Runner& runner = State();
    if (jusChangeScene || runner.prevScene == runner.currentScene) Skip();
}

void UpdateScene() {
    Runner& runner = State();
    if (!runner.tutorial) return;
    if (runner.index >= std::ssize(runner.steps)) return CloseTutorial();
    runner.step = runner.steps[runner.index];
    runner.repeats = RepeatsOf(*runner.step);
    ShowAction(runner.step, true);
}

void CloseTutorial() {
    Runner& runner = State();
    if (runner.tutorial) SetTutorialOpened(runner.tutorial->name_code);
    runner.tutorial = {};
    runner.steps.clear();
    runner.step = {};
    runner.index = 0;
    ++runner.waitTicket;
    CallIfSet(std::exchange(runner.onFinish, {}));
    runner.onStart = {};
    PopupTutorialMask::Remove();
    if (SceneHome* home = SceneHome::instance(); home && !SceneUpgrade::IS_DOING_UPGRADE)
        home->CheckGameFeaturesStatus();
}

bool IsTutorialOpened(const std::string& tutorial_name_code) {
    if (GamePlayerPrefs::GetInt(GamePlayerPrefs::SHOULD_SHOW_TUT) < 1) return true;
    return UserData::GetDataInt("tut_" + tutorial_name_code) > 0;
}

void SetTutorialOpened(const std::string& tutorial_name_code) {
    UserData::SetDataInt("tut_" + tutorial_name_code, 1);
}

void AddCustomAction(const Shared<DBTutorialAction>& action) {
    if (State().tutorial && action) State().steps.push_back(action);
}

std::string GetMessage(const DBTutorialAction& action) {
    for (const std::string& code : {GamePlayerPrefs::GetLocalize(), std::string("en")}) {
        if (const auto found = action.languages.find(code); found != action.languages.end() && !found->second.empty())
            return found->second;
    }
    return "";
}

Shared<DBTutorial> CurrentTutorial() {
    return State().tutorial;
}

Shared<DBTutorialAction> CurrentAction() {
    return State().step;
}

int ActionIndex() {
    return State().index;
}

int StepCount() {
    return static_cast<int>(State().steps.size());
}

}  // namespace TutorialMgr
