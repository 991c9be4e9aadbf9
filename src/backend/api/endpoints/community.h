/*
 * Declares the mail, gift code, referral and feedback operations and the two records that make up
 * a feedback body. Results arrive through the callback, as the functions return nothing.
 */
#pragma once

#include <string>
#include <vector>

#include "backend/api/api_service.h"
#include "backend/records/community_answers.h"

// What the feedback form sends along with the player's text.
struct FeedbackData {
    std::string segment;
    int level = 0;
    // The configuration version.
    std::string version_code;
    std::string platform;
    std::string app_version;

    GV_FIELDS(segment, level, version_code, platform, app_version);
};

// The whole body of a feedback post. SendFeedback fills it from its two arguments, so callers pass
// a FeedbackData and never build this themselves.
struct FeedbackBody {
    std::string content;
    FeedbackData data;

    GV_FIELDS(content, data);
};

// Mail, gift codes, referrals and feedback.
namespace APIService {

void V2_GetMail(const std::string& token, Callback<V2_GetMailResponse> callback);
void V2_ReadMail(const std::string& token, const std::vector<int>& mail_ids, Callback<BaseResponse> callback);
// Claims a single mail per call, while reading and deleting take a list.
void V2_ClaimMail(const std::string& token, int mail_id, Callback<BaseResponse> callback);
void V2_DeleteMail(const std::string& token, const std::vector<int>& mail_ids, Callback<BaseResponse> callback);
void V2_GetGiftCode(const std::string& token, const std::string& name_code, Callback<V2_GetGiftCodeResponse> callback);
// Takes no token: the request goes out with the stored one, as does V2_EnterReferralCode.
void V2_GetRefList(Callback<V2_GetRefListResponse> callback);
void V2_EnterReferralCode(const std::string& referral_code, Callback<BaseResponse> callback);
void SendFeedback(const std::string& token, const std::string& content, const FeedbackData& data,
                  Callback<BaseResponse> callback);

}  // namespace APIService
