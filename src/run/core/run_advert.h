#pragma once

#include <string>

#include "engine/core/callback.h"

// Plays a rewarded video over a run: the loading overlay shows and `InGameManager::IS_SHOWING_AD` holds while the
// video is up, and both end when the answer comes. `onAnswer` hears every answer, true only when the reward was
// granted; a refused video should leave the caller's screen as it was.
void ShowRunRewardedVideo(const std::string& placement, Action<bool> onAnswer);
