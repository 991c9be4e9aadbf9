#pragma once

#include <optional>
#include <string>

#include "engine/reflect/enum.h"
#include "engine/reflect/fields.h"

// One federated sign-in: what is sent to the backend's federated sign-in, and the last one kept in the file
// "login_data" so that the splash can sign in again after an account conflict.
namespace ExternalModules::LoginManager {

GV_ENUM(LoginProvider, None, Facebook, IOS, PlayGameService, Google);

struct LoginData {
    std::string ftoken;   // the identity service's ID token; protected at rest, never logged
    int update_type = 0;  // 0 sign in; 1 keep this device's data over the backend's; 2 take the backend's
    std::string username;
    std::string avatar_url;
    std::string email;
    std::string f_user_id;
    int login_provider = 0;  // a LoginProvider

    GV_FIELDS(ftoken, update_type, username, avatar_url, email, f_user_id, login_provider);

    // A missing name becomes the part of the e-mail address before its "@".
    void Normalize();
    LoginProvider GetLoginProvider() const { return static_cast<LoginProvider>(login_provider); }
    // "Facebook" and so on.
    std::string GetLoginProviderName() const;
};

// What the conflict popup shows of the account that an identity is already bound to.
struct LinkFBInfo {
    int slevel = 0;
    int sexp = 0;
    int sruby = 0;
    std::string url_avatar;
};

// The last record saved or read in this run of the app.
std::optional<LoginData>& m_LoginData();

// Remembers the record and writes the file; a failed write is only logged.
void SaveLoginData(const LoginData& data);
// Reads the file and remembers the record. None when it is missing or cannot be read, which leaves m_LoginData alone.
std::optional<LoginData> GetLoginData();

}  // namespace ExternalModules::LoginManager
