/*
 * Turns sign-in and account operations into calls of Send, pairing a row of the endpoint table
 * with a Call. The token goes where the row expects it: in the query form, and also in Call::token
 * for rows with tokenHeader. Structured arguments become a JSON body, and the callback is moved on
 * to Send, which delivers the answer.
 */
#include "backend/api/endpoints/account.h"

#include "backend/api/endpoint_table.h"
#include "backend/records/sign_in_record.h"
#include "engine/reflect/json.h"

namespace APIService {

namespace {

// Returned by value so that callers can chain further Add calls, which puts the token first in the
// form.
WebForm TokenForm(const std::string& token) {
    return WebForm().Add("token", token);
}

}  // namespace

void LoginDevice(const std::string& token, const std::string& config_set_name, int version,
                 Callback<LoginResponse> callback) {
    Send(API_LOGIN, {.query = TokenForm(token).Add("config_set_name", config_set_name).Add("client_version", version)},
         std::move(callback));
}

void LoginWithFirebase(const std::string& token, const ExternalModules::LoginManager::LoginData& loginData,
                       Callback<FBLoginResponse> callback) {
    Send(API_LOGIN_WITH_FB, {.query = TokenForm(token), .body = ToJson(loginData)}, std::move(callback));
}

void LoginWithFirebaseFirst(const std::string& token, const ExternalModules::LoginManager::LoginData& loginData,
                            Callback<FBLoginResponse> callback) {
    // The same request as LoginWithFirebase; the path alone tells the backend which case it is.
    Send(API_LOGIN_WITH_FB_FIRST, {.query = TokenForm(token), .body = ToJson(loginData)}, std::move(callback));
}

void V2_CreatePlayer(const CreatePlayerData& data, Callback<V2_CreatePlayerResponse> callback) {
    Send(API_V2_CREATE_PLAYER, {.body = ToJson(data)}, std::move(callback));
}

void V2_LoadPlayerData(const std::string& token, Callback<LoadAllGearsResponse> callback) {
    // The token is given twice on purpose: the form feeds the query, and .token feeds the header
    // that tokenHeader asks for.
    Send(API_V2_LOAD_PLAYER_DATA, {.query = TokenForm(token), .token = token}, std::move(callback));
}

// Answers with the same record type as V2_LoadPlayerData. It is a POST without a body.
void V2_ClearPlayerData(const std::string& token, Callback<LoadAllGearsResponse> callback) {
    Send(API_V2_CLEAR_PLAYER_DATA, {.query = TokenForm(token), .token = token}, std::move(callback));
}

void UpdatePlayerData(const std::string& token, const EventParams& data, Callback<UpdatePlayerDataResponse> callback) {
    Send(API_UPDATE_PLAYER_DATA, {.query = TokenForm(token), .body = ToJson(data)}, std::move(callback));
}

void V2_CheckName(const std::string& token, const std::string& name, Callback<V2_CheckNameResponse> callback) {
    Send(API_V2_CHECK_NAME, {.query = TokenForm(token).Add("name", name), .token = token}, std::move(callback));
}

void ChangeName(const std::string& token, const std::string& name, Callback<ChangeNameResponse> callback) {
    // The callback is dropped here, so a caller that waits for an answer has to check the name
    // first.
    if (name.empty()) return;
    Send(API_CHANGE_NAME, {.query = TokenForm(token).Add("name", name)}, std::move(callback));
}

void RequestDate(Callback<RequestServerTimeResponse> callback) {
    // An empty Call and a row with Query::None leave just the bare path.
    Send(SERVER_TIME, {}, std::move(callback));
}

}  // namespace APIService
