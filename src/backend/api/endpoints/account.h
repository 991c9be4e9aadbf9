#pragma once

#include <optional>
#include <string>

#include "backend/api/api_service.h"
#include "backend/records/account_answers.h"
#include "backend/records/config_answers.h"
#include "foundation/events/event_params.h"

namespace ExternalModules::LoginManager {
struct LoginData;
}

// The body of a player's creation, filled from the local account.
struct CreatePlayerData {
    std::string uid;
    std::string name;
    std::optional<std::string> email;
    std::optional<std::string> auth_id;
    std::string avatar;
    std::string country_code;  // the preference "my_country"
    std::string config_set_name;
    std::string os_type;
    int last_config = 0;
    int first_config = 0;
    int client_version = 0;
    std::string ref_code;  // the preference "ref_code"

    GV_FIELDS(uid, name, email, auth_id, avatar, country_code, config_set_name, os_type, last_config, first_config,
              client_version, ref_code);
};

// Signing in, the account and the server's time.
namespace APIService {

void LoginDevice(const std::string& token, const std::string& config_set_name, int version,
                 Callback<LoginResponse> callback);
void LoginWithFirebase(const std::string& token, const ExternalModules::LoginManager::LoginData& loginData,
                       Callback<FBLoginResponse> callback);
void LoginWithFirebaseFirst(const std::string& token, const ExternalModules::LoginManager::LoginData& loginData,
                            Callback<FBLoginResponse> callback);
// Carries whatever token is stored, usually none.
void V2_CreatePlayer(const CreatePlayerData& data, Callback<V2_CreatePlayerResponse> callback);
void V2_LoadPlayerData(const std::string& token, Callback<LoadAllGearsResponse> callback);
void V2_ClearPlayerData(const std::string& token, Callback<LoadAllGearsResponse> callback);
// Fields of the account, such as "one_signal_key", "last_config" or "advertisingId", each as text.
void UpdatePlayerData(const std::string& token, const EventParams& data, Callback<UpdatePlayerDataResponse> callback);
void V2_CheckName(const std::string& token, const std::string& name, Callback<V2_CheckNameResponse> callback);
// Sends nothing and answers nothing for an empty name.
void ChangeName(const std::string& token, const std::string& name, Callback<ChangeNameResponse> callback);
void RequestDate(Callback<RequestServerTimeResponse> callback);

}  // namespace APIService
