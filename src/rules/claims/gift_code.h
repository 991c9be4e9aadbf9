#pragma once

#include <string>

#include "engine/core/callback.h"
#include "rules/frame/responses.h"

namespace OfflineLogic {

// Asks the backend for the code's reward, and grants it once on this device. Nothing changes before the answer; the
// callback gets (success, error code, answer), with the backend's own code on a failure.
void RedeemGiftCode(const std::string& code, Action<bool, int, RedeemGiftCodeResponse> callback);

}  // namespace OfflineLogic
