#pragma once

#include <string>

#include "engine/core/callback.h"
#include "rules/frame/responses.h"

// The player's name and the gift codes: the backend checks or claims, then the device's rules carry it out.
namespace APIHelper {

// The backend checks the name, then it is changed on the device. Without a session token nothing is sent, and the
// callback gets (false, -1, none) at once.
void ChangeName(const std::string& name, Action<bool, int, ChangeNameResponse> callback);
// The backend claims the code, then its reward is granted on the device.
void RedeemGiftCode(const std::string& name_code, Action<bool, int, RedeemGiftCodeResponse> callback);
// Claims again each code whose reward the device has not granted, and grants what the backend answers.
void RedeemUngrantedGiftCodes(Action<bool, int, RedeemGiftCodeResponse> callback);

}  // namespace APIHelper
