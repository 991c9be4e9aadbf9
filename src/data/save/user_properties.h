#pragma once

#include <string>
#include <string_view>

// Small values that features keep in the save row under keys of their own. Without a player the reads give their
// defaults and the writes throw.
namespace DBHelper {

inline const std::string daily_reward_start_time = "daily_reward_start_time";
inline const std::string daily_reward_last_time = "daily_reward_last_time";
inline const std::string ad_rewards_last_day = "ad_rewards_last_day";

void SetUserProperty(const std::string& key, std::string_view value, bool forceUpdate = false);
// An empty value reads as the default.
std::string GetUserProperty(const std::string& key, std::string_view defaultValue = "");
int GetUserPropertyInt(const std::string& key, int defaultValue = 0);
// Reaches the file with the next save.
void ClearUserProperty(const std::string& key);

void SetUserCustom(const std::string& key, std::string_view value);
// An empty value reads as empty.
std::string GetUserCustom(const std::string& key, std::string_view defaultValue = "");

// How many of that collectable key the player holds.
int GetKey(const std::string& keyName);

}  // namespace DBHelper
