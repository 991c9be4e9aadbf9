#pragma once

#include <string>

// Named moments of the game that may start a tutorial: a feature unlocked, the skin reward, the way home from a
// chest. Each answers whether a tutorial started; none starts while tutorials are switched off.
namespace TutorialTrigger {

inline std::string pending_home_trigger;
inline std::string pending_mission_scene_trigger;

// Starts the unfinished tutorial of that trigger, matched in any case.
bool Trigger(const std::string& triggerOrigin);
// sceneName + "_to_home_" + level; false for an empty scene name.
bool TriggerSceneToHome(const std::string& sceneName, int playerLevel);
bool TriggerSurvivalLoadDone(int playerLevel);
bool TriggerStrikeLoadDone(int playerLevel);
bool TriggerAssignmentLoadDone(int playerLevel);
// Only for the room just unlocked.
bool TriggerUnlockRoom(int roomId, int justUnlockRoom);
// The pending trigger, once: it is cleared before it fires.
bool TriggerHome();
bool TriggerMissionScene();
// Whether the tutorial of that trigger exists and is finished.
bool IsTutorialOpened(const std::string& triggerOrigin);

// Moments of a run that have no tutorial: they start nothing.
inline bool TriggerActionOnMission() {
    return false;
}
inline bool TriggerStartMission() {
    return false;
}
inline bool TriggerEndMission() {
    return false;
}
inline bool TriggerGetReward() {
    return false;
}
inline bool TriggerToxicCloud() {
    return false;
}
inline bool TriggerFirstWave() {
    return false;
}
inline bool TriggerMeetBoss() {
    return false;
}
inline bool TriggerKillBoss() {
    return false;
}
inline bool TriggerZone() {
    return false;
}

}  // namespace TutorialTrigger
