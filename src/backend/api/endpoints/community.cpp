/*
 * Sends the mail, gift code, referral and feedback requests. Small JSON bodies are built in place,
 * and the feedback body comes from a reflected struct. The mail and gift code calls pass the
 * caller's token for the header, while the referral calls take none and rely on the stored one.
 */
#include "backend/api/endpoints/community.h"

#include "backend/api/endpoint_table.h"
#include "engine/reflect/json.h"

namespace APIService {

namespace {

// The body shared by reading and deleting: ids 3 and 7 become an object whose "email_ids" is the
// list [3, 7]. An empty vector is not filtered out, so the request is still sent.
std::string MailIds(const std::vector<int>& mail_ids) {
    return Json::Object({{"email_ids", ToJsonValue(mail_ids)}}).Dump();
}

}  // namespace

void V2_GetMail(const std::string& token, Callback<V2_GetMailResponse> callback) {
    // The one mail call whose row has a query form, so the token goes in both the form and the
    // header.
    Send(API_V2_GET_MAIL, {.query = WebForm().Add("token", token), .token = token}, std::move(callback));
}

void V2_ReadMail(const std::string& token, const std::vector<int>& mail_ids, Callback<BaseResponse> callback) {
    Send(API_V2_READ_MAIL, {.body = MailIds(mail_ids), .token = token}, std::move(callback));
}

void V2_ClaimMail(const std::string& token, int mail_id, Callback<BaseResponse> callback) {
    // The key is the singular "email_id" with a bare number, unlike the list that MailIds writes.
    Send(API_V2_CLAIM_MAIL_REWARD, {.body = Json::Object({{"email_id", mail_id}}).Dump(), .token = token},
         std::move(callback));
}

void V2_DeleteMail(const std::string& token, const std::vector<int>& mail_ids, Callback<BaseResponse> callback) {
    Send(API_V2_DELETE_MAIL, {.body = MailIds(mail_ids), .token = token}, std::move(callback));
}

void V2_GetGiftCode(const std::string& token, const std::string& name_code, Callback<V2_GetGiftCodeResponse> callback) {
    Send(API_V2_GET_GIFT_CODE, {.body = Json::Object({{"giftcode", name_code}}).Dump(), .token = token},
         std::move(callback));
}

void V2_GetRefList(Callback<V2_GetRefListResponse> callback) {
    Send(API_V2_GET_REF_LIST, {}, std::move(callback));
}

void V2_EnterReferralCode(const std::string& referral_code, Callback<BaseResponse> callback) {
    Send(API_V2_ENTER_REFERRAL_CODE, {.body = Json::Object({{"refer_code", referral_code}}).Dump()},
         std::move(callback));
}

void SendFeedback(const std::string& token, const std::string& content, const FeedbackData& data,
                  Callback<BaseResponse> callback) {
    // The text and the details form one object, with the details nested under "data"; the token
    // stays in the query.
    Send(API_V2_SEND_FEEDBACK,
         {.query = WebForm().Add("token", token), .body = ToJson(FeedbackBody{.content = content, .data = data})},
         std::move(callback));
}

}  // namespace APIService
