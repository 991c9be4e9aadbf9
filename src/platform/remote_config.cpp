#include "platform/remote_config.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/services.h"
#include "platform/data_folder.h"

void RemoteConfig::SetDefaults(std::map<std::string, std::string, std::less<>> defaults) {
    m_Defaults = std::move(defaults);
}

bool RemoteConfig::FetchAndActivate() {
    std::ifstream file(Services::Get<DataFolder>().Resolve(kFileName));
    if (!file) return false;
    const nlohmann::json fetched = nlohmann::json::parse(file, nullptr, false);
    if (!fetched.is_object()) {
        Log::Warning("Remote configuration: {} is not a JSON object", kFileName);
        return false;
    }
    m_Active.clear();
    for (const auto& [key, value] : fetched.items())
        m_Active.insert_or_assign(key, value.is_string() ? value.get<std::string>() : value.dump());
    return true;
}

std::optional<std::string> RemoteConfig::GetValue(std::string_view key) const {
    if (const auto found = m_Active.find(key); found != m_Active.end()) return found->second;
    if (const auto found = m_Defaults.find(key); found != m_Defaults.end()) return found->second;
    return std::nullopt;
}
