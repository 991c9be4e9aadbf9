#pragma once

#include <functional>
#include <string>

#include "data/rewards/base_response.h"
#include "engine/core/callback.h"
#include "foundation/log/log_params.h"

// A paid level-up and its free twin after a rewarded ad, as the hero, gear and talent screens run them. A screen hands
// over the grant of the rules and what it does on success, where it counts its own quests; a refusal of the rules
// changes nothing and shows their message, or nothing for a screen that has told its refusals before it asked.
namespace UpgradeFlow {

using Grant = std::function<BaseResponse()>;

enum class Refusal { Told, Quiet };

// Grants at once; `done` runs on success with false, for a paid level-up.
void Paid(const Grant& grant, const Action<bool>& done, Refusal refusal = Refusal::Told);
// Shows the rewarded ad at `placement`; once the ad rewards, grants, and on success `done` runs with true. An ad that
// rewards nothing changes nothing but runs `notRewarded`.
void FreeAd(const std::string& placement, LogParams log, Grant grant, Action<bool> done, Action<> notRewarded = {},
            Refusal refusal = Refusal::Told);

}  // namespace UpgradeFlow
