#pragma once

#include <string>
#include <string_view>

#include "data/save/tutorial_item.h"

struct DBEvent;

// Story progress and small flags, kept as text among the save's user properties. Every write saves; removals wait for
// the next save.
namespace UserData {

inline constexpr const char* WORLD_LEVEL = "World{0}.Times";
inline constexpr const char* BEST_WORLD = "best_world";
inline constexpr const char* PLAY_STORY_MODE_COUNT = "play_story_mode_count";
inline constexpr const char* PLAY_CHALLENGE_MODE_COUNT = "play_challenge_mode_count";
inline constexpr const char* BEST_WORLD_TIME = "best_world_time";
inline constexpr const char* BEST_TIME = "best_time";
inline constexpr const char* KEY_FINISH_TUT = "is_finish_tut";
inline constexpr const char* KEY_CUR_WORLD = "cur_world";
inline constexpr const char* KEY_ENDLESS_LEVEL = "endless_level";
inline constexpr const char* KEY_WORLD_STORY = "world_type";
inline constexpr const char* KEY_TUT_BOMB = "is_finish_tut_bomb";
inline constexpr const char* KEY_TUT_MAGNET = "is_finish_tut_magnet";
inline constexpr const char* KEY_TUT_POTION = "is_finish_tut_potion";
inline constexpr const char* KEY_EVENT_ENDLESS_LEVEL = "event_endless_level";
inline constexpr const char* KEY_EVENT_STORY_LEVEL = "event_endless_story";
inline constexpr const char* UPGRADE_NUMBER = "upgrade_number";
inline constexpr const char* FIRST_DROP_FINISH = "first_drop_finish";

// The default is for a missing key: a text that is no number reads as 0.
int GetDataInt(const std::string& key, int defaultValue = 0);
void SetDataInt(const std::string& key, int value);
std::string GetDataString(const std::string& key, const std::string& defaultValue = "");
void SetDataString(const std::string& key, const std::string& value);
void ClearKey(const std::string& key);

int GetCountShowPopup(const std::string& key, int defaultValue = 0);
// Counts one more showing, and returns the count.
int CountShowPopup(const std::string& key);

// Runs finished; each setter counts one more.
int GetPlayStoryModeCount();
void SetPlayStoryModeCount();
int GetPlayChallengeModeCount();
void SetPlayChallengeModeCount();

// The highest story world that the player may enter.
int GetBestWorld();
void SetBestWorld(int world);
bool IsWorldComplete(int world);
// Whether a story world has this index.
bool CanPlayWorld(int worldIndex);
// The longest survival in a world, and in the best world, in seconds.
int GetWorldLevelComplete(int world);
int GetBestTimeCurrentWorld();
// Notes the room when it is the furthest yet.
void UpdateNextRoom(int world, int level);
void SetBestWorldRoom(int world, int time);
// Notes the end of a story run. Completing the best world opens and selects the next.
void SetWorldLevelComplete(int world, int timeSurvived, bool isComplete);

// With reCalcUserSegment the player's segment is worked out again, as the analytics register before main, so that the
// save sits below them.
void SaveCurWorldID(int worldId, bool reCalcUserSegment = false);
using SegmentCheck = void (*)();
void SetSegmentCheck(SegmentCheck check);
// The selected story world, corrected to one that can be played.
int GetCurWorldID();
void SaveStoryID(int worldId);

// The best level reached in an event world; a lower one is ignored.
void SetEventRoomComplete(int worldId, int difficulty, int level);
int GetEventRoomComplete(int worldId, int difficulty);
void ClearEventRoomComplete(const DBEvent& event);

bool GetIsFinishTut();
void SaveIsFinishTut(bool finished);
bool GetIsFinishTutItem(TutorialItem item);
void SaveIsFinishTutItem(TutorialItem item, bool finished);

// Talent upgrades bought, counted from -1: as noted, and as the owned talents add up.
int GetUpgradeNumber();
void SetUpgradeNumber(int number);
int GetUpgradeTalentNumber();

// Each is at least 1.
int GetEndlessLevel();
int GetEventEndlessLevel();
int GetEventStoryLevel();

}  // namespace UserData
