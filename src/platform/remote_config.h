#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

// The remote-configuration service: Services::Get<RemoteConfig>(). Values are texts by key; a fetched value wins over
// the default registered for its key. The stand-in fetches the JSON object in the file "remote_config.json" of the
// data folder (a value that is not a text is taken as its JSON text), so that a tester can change the game's switches
// without a build. Tests may make the service unavailable or its fetch fail.
class RemoteConfig {
public:
    static constexpr const char* kFileName = "remote_config.json";

    virtual ~RemoteConfig() = default;

    void SetDefaults(std::map<std::string, std::string, std::less<>> defaults);
    // Whether the service can be used at all on this device.
    virtual bool CheckDependencies() { return m_Available; }
    // Makes the fetched values the active ones. On failure the active values stay as they were.
    virtual bool FetchAndActivate();
    // The active value, else the default, else none.
    std::optional<std::string> GetValue(std::string_view key) const;

    bool m_Available = true;

private:
    std::map<std::string, std::string, std::less<>> m_Defaults;
    std::map<std::string, std::string, std::less<>> m_Active;
};
