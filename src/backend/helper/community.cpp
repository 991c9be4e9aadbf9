/*
 * Sends feedback and mail requests with the stored session token. Fetched mail is stored before
 * the caller hears of it, while reading, claiming and deleting mail report only to the log, so a
 * caller cannot tell whether they worked.
 */
#include "backend/helper/community.h"

#include "backend/api/player_token.h"
#include "data/mail/db_mail.h"
#include "data/store/tables.h"
#include "foundation/util/simple_log.h"

namespace APIHelper {

namespace {

void LogAnswer(std::string_view what, bool success, int errorCode) {
    SimpleLog::Log(what, success, errorCode);
}

}  // namespace

void SendFeedback(const std::string& content, const FeedbackData& data, Callback<BaseResponse> callback) {
    const std::string token = GetPlayerToken();
    // This answer comes before SendFeedback returns, not later as a reply from the backend would,
    // so a caller must be ready for its callback during the call.
    if (token.empty()) return CallIfSet(callback, false, ErrorCode::NO_ANSWER, Shared<BaseResponse>());
    APIService::SendFeedback(token, content, data, std::move(callback));
}

void GetMail(int /*last_id*/, Callback<V2_GetMailResponse> callback) {
    APIService::V2_GetMail(GetPlayerToken(),
                           [callback](bool success, int errorCode, const Shared<V2_GetMailResponse>& answer) {
                               // Stored first, so that the callback finds the new mail in the
                               // local tables. A failed request leaves them unchanged.
                               if (success) DBHelper::AddNewItems(answer->data);
                               CallIfSet(callback, success, errorCode, answer);
                           });
}

// Sends the whole list in one request and changes no local row; the same goes for DeleteMail.
void ReadMail(const std::vector<int>& mail_ids) {
    APIService::V2_ReadMail(GetPlayerToken(), mail_ids,
                            [](bool success, int errorCode, auto) { LogAnswer("ReadMail", success, errorCode); });
}

void ClaimMail(int mail_id) {
    APIService::V2_ClaimMail(GetPlayerToken(), mail_id,
                             [](bool success, int errorCode, auto) { LogAnswer("ClaimMail", success, errorCode); });
}

void DeleteMail(const std::vector<int>& mail_ids) {
    APIService::V2_DeleteMail(GetPlayerToken(), mail_ids,
                              [](bool success, int errorCode, auto) { LogAnswer("DeleteMail", success, errorCode); });
}

}  // namespace APIHelper
