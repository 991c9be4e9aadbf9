#pragma once

#include <string>

struct DBStaminaConfig;

// The clock of stamina: what a regrowth period gives, and how many of a pack the player may still buy in the current
// time frame.
namespace StaminaUtils {

// Seconds in a regrowth period ("stamina_gain_time").
int GetGainTime();
// The stamina that one period gives ("stamina_gain_value"). A missing or negative row counts as 1, so that time never
// takes stamina away.
int GetGainValue();
// The key of the current time frame: UTC "year_month_day_slice" for slices of "stamina_time_frame" hours, the whole day
// being slice 0 when that is not above 0.
std::string GetTimeFrameNow();
// Purchases of the pack left in this time frame: 1000 for ruby packs, "cf_max_ad_stamina" for ad packs, the pack's own
// count for the others, each less what was bought.
int GetCount(const DBStaminaConfig& config);

}  // namespace StaminaUtils
