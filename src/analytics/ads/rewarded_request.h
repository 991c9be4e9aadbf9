#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/core/shared.h"
#include "foundation/log/log_params.h"

// One caller's request for a rewarded ad. However many ways the ad may end, the caller hears the first only.
struct RewardedRequest {
    std::string buttonName;
    LogParams logData;
    Action<bool> onFinish;
    bool answered = false;

    void Answer(bool rewarded) {
        if (std::exchange(answered, true)) return;
        CallIfSet(std::exchange(onFinish, {}), rewarded);
    }
};

namespace TKAdUtils {

// The ad has ended: count, log and answer.
void FinishRewarded(const Shared<RewardedRequest>& request, bool rewarded);
// The completion handed to the adapter for this request.
Action<bool> CompletionOf(Shared<RewardedRequest> request);

}  // namespace TKAdUtils
