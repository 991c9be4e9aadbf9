#pragma once

#include <string>
#include <vector>

#include "backend/api/endpoints/community.h"
#include "backend/helper/account.h"
#include "rules/frame/responses.h"

// Mail, gift codes, the name and feedback.
namespace APIHelper {

// Without a session token nothing is sent, and the callback gets (false, -1, none) at once.
void SendFeedback(const std::string& content, const FeedbackData& data, Callback<BaseResponse> callback);
// Keeps each mail that the answer brings. `last_id` is not sent.
void GetMail(int last_id, Callback<V2_GetMailResponse> callback);
// These answer only the debug log.
void ReadMail(const std::vector<int>& mail_ids);
void ClaimMail(int mail_id);
void DeleteMail(const std::vector<int>& mail_ids);

// The backend checks the name, then it is changed on the device. Without a session token nothing is sent, and the
// callback gets (false, -1, none) at once.
void ChangeName(const std::string& name, Action<bool, int, ChangeNameResponse> callback);
// The backend claims the code, then its reward is granted on the device.
void RedeemGiftCode(const std::string& name_code, Action<bool, int, RedeemGiftCodeResponse> callback);
// Claims again each code whose reward the device has not granted, and grants what the backend answers.
void RedeemUngrantedGiftCodes(Action<bool, int, RedeemGiftCodeResponse> callback);

}  // namespace APIHelper
