/*
 * Turns a named moment of the game into a tutorial start: the helpers build a trigger name, and
 * Trigger looks up its tutorial and hands it to TutorialMgr::ShowTutorial.
 */
#include "home/tutorial/tutorial_trigger.h"

#include <utility>

#include "data/config/tutorials.h"
#include "home/tutorial/tutorial_mgr.h"

namespace TutorialTrigger {
namespace {

// The name is taken out before firing, so a new one set during the start is not wiped afterwards.
// A trigger that is refused is used up too and does not come back on the next call.
bool FirePending(std::string& pending) {
    const std::string name = std::exchange(pending, {});
    return !name.empty() && Trigger(name);
}

}  // namespace

bool Trigger(const std::string& triggerOrigin) {
    if (!TutorialMgr::IsTutorialOn()) return false;
    const Shared<DBTutorial> tutorial = DBHelper::GetTutorialByTrigger(triggerOrigin);
    // "Opened" here means finished or skipped, as CloseTutorial marks it; one merely started does
    // not count.
    if (!tutorial || TutorialMgr::IsTutorialOpened(tutorial->name_code)) return false;
    return TutorialMgr::ShowTutorial(tutorial->name_code, true);
}

bool TriggerSceneToHome(const std::string& sceneName, int playerLevel) {
    // The scene "Shop" at level 4 gives "Shop_to_home_4".
    return !sceneName.empty() && Trigger(sceneName + "_to_home_" + std::to_string(playerLevel));
}

bool TriggerSurvivalLoadDone(int playerLevel) {
    return Trigger("survival_load_" + std::to_string(playerLevel));
}

bool TriggerStrikeLoadDone(int playerLevel) {
    return Trigger("strike_load_" + std::to_string(playerLevel));
}

bool TriggerAssignmentLoadDone(int playerLevel) {
    return Trigger("assignment_load_" + std::to_string(playerLevel));
}

bool TriggerUnlockRoom(int roomId, int justUnlockRoom) {
    return roomId == justUnlockRoom && Trigger("open_unlock_room_" + std::to_string(roomId));
}

bool TriggerHome() {
    return FirePending(pending_home_trigger);
}

bool TriggerMissionScene() {
    return FirePending(pending_mission_scene_trigger);
}

bool IsTutorialOpened(const std::string& triggerOrigin) {
    const Shared<DBTutorial> tutorial = DBHelper::GetTutorialByTrigger(triggerOrigin);
    return tutorial && TutorialMgr::IsTutorialOpened(tutorial->name_code);
}

}  // namespace TutorialTrigger
