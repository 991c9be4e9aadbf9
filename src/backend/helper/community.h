#pragma once

#include <string>
#include <vector>

#include "backend/api/endpoints/community.h"
#include "backend/helper/account.h"

// Mail and feedback.
namespace APIHelper {

// Without a session token nothing is sent, and the callback gets (false, -1, none) at once.
void SendFeedback(const std::string& content, const FeedbackData& data, Callback<BaseResponse> callback);
// Keeps each mail that the answer brings. `last_id` is not sent.
void GetMail(int last_id, Callback<V2_GetMailResponse> callback);
// These answer only the debug log.
void ReadMail(const std::vector<int>& mail_ids);
void ClaimMail(int mail_id);
void DeleteMail(const std::vector<int>& mail_ids);

}  // namespace APIHelper
