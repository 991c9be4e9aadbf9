#pragma once

#include <string>
#include <string_view>

#include "engine/core/shared.h"

struct DBMediation;

// Whether an ad box (a chest offered for a rewarded ad) may appear at a placement: each has a chance, a cap of
// appearances per time frame, and blocks itself for the rest of a frame in which its reward was claimed. The counts
// live on the device. A placement without a configuration row never appears.
namespace MediationUtils {

inline constexpr char StartChest[] = "RewardMenuChest";
inline constexpr char RewardHiddenTreasure[] = "RewardHiddenTreasure";
inline constexpr char InterstitialRoomEnd[] = "InterstitialRoomEnd";

inline constexpr char KEY_MEDIATION[] = "MEDIATION_";
inline constexpr char KEY_MEDIATION_FRAME[] = "_FRAME";
inline constexpr char KEY_MEDIATION_COUNT[] = "_COUNT";
inline constexpr char KEY_MEDIATION_DONE[] = "_DONE";

bool CheckShowAdBox(std::string_view placement);
// Counts one appearance, whatever the frame.
void IncreaseCount(std::string_view placement);
// Starts a new frame's count when the frame has moved on.
int GetMediationCount(std::string_view placement);
bool GetMediationDone(const DBMediation& row);
void SetMediationDone(const DBMediation& row);
void SetMediationDone(std::string_view placement);

}  // namespace MediationUtils
