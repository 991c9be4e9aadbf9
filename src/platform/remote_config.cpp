/*
 * Answers lookups from two layers: the values of the last successful fetch, then the defaults. A
 * fetch replaces the whole first layer, so a key that has gone from the file falls back to its
 * default.
 */
#include "platform/remote_config.h"

#include "engine/core/log.h"
#include "engine/core/services.h"
#include "platform/data_folder.h"
#include "platform/json_file.h"

void RemoteConfig::SetDefaults(std::map<std::string, std::string, std::less<>> defaults) {
    m_Defaults = std::move(defaults);
}

bool RemoteConfig::FetchAndActivate() {
    std::optional<nlohmann::json> fetched;
    try {
        fetched = JsonFile::ReadObject(Services::Get<DataFolder>().Resolve(kFileName));
    } catch (const std::system_error& error) {
        Log::Warning("Remote configuration: {}", error.what());
    }
    // Reached with nothing both when no object was read and when reading threw. The active values
    // are cleared only after this point.
    if (!fetched) return false;
    m_Active.clear();
    // Texts are taken without their JSON quotes, which dump would keep; a value of true becomes
    // the text "true" and 5 becomes "5".
    for (const auto& [key, value] : fetched->items())
        m_Active.insert_or_assign(key, value.is_string() ? value.get<std::string>() : value.dump());
    return true;
}

std::optional<std::string> RemoteConfig::GetValue(std::string_view key) const {
    if (const auto found = m_Active.find(key); found != m_Active.end()) return found->second;
    if (const auto found = m_Defaults.find(key); found != m_Defaults.end()) return found->second;
    return std::nullopt;
}
