#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/config/pref_keys.h"
#include "engine/time/date_time.h"

// What the game keeps for each installation rather than for each account. Reads never fail, and every write is stored.
namespace GamePlayerPrefs {

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
// Also forgets the sign-in and the saved run.
void ClearAll();

int GetInt(std::string_view key, int defaultValue = 0);
void SetInt(std::string_view key, int value);
// The text under PREF_GAME_PLAYER_TOKEN is protected at rest, so it can only be read through here.
std::string GetString(std::string_view key, std::string_view defaultValue = "");
void SetString(std::string_view key, std::string_view value);
// A text that is no number reads as 0.
double GetDouble(std::string_view key, double defaultValue = 0);
void SetDouble(std::string_view key, double value);
std::optional<DateTime> GetDate(std::string_view key);
void SetDate(std::string_view key, DateTime value);

// Whole seconds on the device's clock since the stored time, or -1 when there is none.
int CheckLastTime(std::string_view key);
void SetLastTimeNow(std::string_view key);

inline std::string GetCurHeroID() {
    return GetString(PREF_CUR_HERO);
}
inline void SaveCurHeroID(std::string_view heroUID) {
    SetString(PREF_CUR_HERO, heroUID);
}
inline std::string GetCurMissionStats() {
    return GetString(PREF_CUR_MISSION_STATS);
}
inline void SaveCurMissionStats(std::string_view data) {
    SetString(PREF_CUR_MISSION_STATS, data);
}
inline int GetConfigFPS() {
    return GetInt(PREF_CONFIG_FPS, 60);
}
inline void SetConfigFPS(int fps) {
    SetInt(PREF_CONFIG_FPS, fps);
}
inline std::string GetLocalize() {
    return GetString(PREF_MY_LOCALIZE, "en");
}
inline void SaveLocalize(std::string_view local) {
    SetString(PREF_MY_LOCALIZE, local);
}

// The push service's id for this player, and whether the backend has it.
inline std::string GetOneSignalUserID() {
    return GetString(PREF_PUSH_USER_ID);
}
inline void SaveOneSignalUserID(std::string_view id) {
    SetString(PREF_PUSH_USER_ID, id);
}
inline bool IsSaveOneSignalID() {
    return GetInt(PREF_PUSH_USER_ID_SAVED) > 0;
}
inline void SetIsSaveOneSignalID(bool saved) {
    SetInt(PREF_PUSH_USER_ID_SAVED, saved);
}

inline bool IsShouldReloadPlayerData() {
    return GetInt(PREF_SHOULD_RELOAD_PLAYER_DATA, 1) > 0;
}
// A value of 1 also drops the current save row, so that the next read looks it up again.
void SetReloadPlayerData(int value);

int GetPlayCountLevel(int level);
void IncreasePlayCountLevel(int level);
void IncreaseOpenGameCount();

}  // namespace GamePlayerPrefs
