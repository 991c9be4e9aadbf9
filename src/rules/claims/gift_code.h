#pragma once

#include <string>

#include "engine/core/callback.h"
#include "rules/frame/responses.h"

namespace OfflineLogic {

// Asks the backend for the code's reward, and grants it once on this device; codes match with case ignored, as on the
// backend. Nothing is granted before the answer, but the claim is kept meanwhile. The callback gets (success, error
// code, answer), with the backend's own code on a failure.
void RedeemGiftCode(const std::string& code, Action<bool, int, RedeemGiftCodeResponse> callback);
// Asks again for each code whose claim got no answer, or whose reward a kill kept from the device: the backend
// answers the reward again until the device's upload of the code says that it was granted. The callback hears each.
void RedeemUngrantedGiftCodes(Action<bool, int, RedeemGiftCodeResponse> callback);

}  // namespace OfflineLogic
