#pragma once

#include <string_view>

#include "engine/core/callback.h"

// Whether the device has too little memory left for ads. A device that cannot tell counts as strong, so the check
// never blocks ads by failing.
namespace AndroidMemoryChecker {

// Raised when a check finds the device weak. Nothing in the game sets it.
Action<>& s_OnLowMemory();

// True when the remaining memory is at most `threshold`.
bool CheckLowFreeMemoryOnNativeFunction(int threshold);
bool IsDeviceWeak(int threshold);

}  // namespace AndroidMemoryChecker

// The platform's prompt that asks the player's consent to tracking. The desktop and phones without one have no
// prompt, so asking does nothing.
namespace ATTUtils {

inline void ShowATTDialog() {}
// Called before leaving the splash, when the home screen loads and when a mission is completed.
inline void CheckAndShowATT(std::string_view /*location*/) {}

}  // namespace ATTUtils
