/*
 * Keeps the last federated sign-in in memory and in a file. Saving protects the token on its way
 * to the file and marks it so; loading uses the mark to decide whether to undo that. The record in
 * memory holds the token in its plain form.
 */
#include "backend/records/sign_in_record.h"

#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/reflect/json.h"
#include "foundation/util/data_files.h"
#include "platform/secret_store.h"

namespace ExternalModules::LoginManager {

namespace {

// A type of its own, so that Services can look this record up by type.
struct Remembered {
    std::optional<LoginData> record;
};

constexpr char kFileName[] = "login_data";
// Marks a file whose ftoken is protected. Files of earlier versions lack it and hold the token in the clear.
constexpr char kProtectedKey[] = "ftoken_protected";

}  // namespace

std::optional<LoginData>& m_LoginData() {
    return Services::Get<Remembered>().record;
}

void LoginData::Normalize() {
    if (!username.empty() || email.empty()) return;
    // With "@" at index 3, the first three characters become the name; without an "@" the name
    // stays empty.
    if (const size_t at = email.find('@'); at != std::string::npos) username = email.substr(0, at);
}

std::string LoginData::GetLoginProviderName() const {
    return std::string(EnumName(GetLoginProvider()));
}

void SaveLoginData(const LoginData& data) {
    // Done before the file is written, so the record is available for this run even when writing
    // fails.
    m_LoginData() = data;
    try {
        Json file = ToJsonValue(data);
        // Replaces the plain token that ToJsonValue put there, so it must come before Dump.
        file.Set("ftoken", Services::Get<SecretStore>().Protect(data.ftoken));
        file.Set(kProtectedKey, true);
        MyUtils::SaveStringToFile(file.Dump(), kFileName);
    } catch (const std::exception& error) {
        Log::Warning("The sign-in could not be kept: {}", error.what());
    }
}

std::optional<LoginData> GetLoginData() {
    try {
        const std::optional<std::string> text = MyUtils::ReadStringFromFile(kFileName);
        if (!text) return std::nullopt;
        const Json file = Json::Parse(*text);
        LoginData data = FromJsonValue<LoginData>(file);
        // Without the mark, the token is used exactly as the file holds it.
        if (file[kProtectedKey].AsBool()) {
            const std::optional<std::string> ftoken = Services::Get<SecretStore>().Unprotect(data.ftoken);
            if (!ftoken) {
                Log::Warning("The kept sign-in's token cannot be read");
                return std::nullopt;
            }
            data.ftoken = *ftoken;
        }
        // Reached only once the token is readable, so a failed load never replaces the remembered
        // record.
        m_LoginData() = data;
        return data;
    } catch (const std::exception& error) {
        Log::Warning("The kept sign-in cannot be read: {}", error.what());
        return std::nullopt;
    }
}

}  // namespace ExternalModules::LoginManager
