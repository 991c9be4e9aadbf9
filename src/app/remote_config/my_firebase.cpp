/*
 * Answers the game's questions about remote settings with the default that the caller passes in,
 * and builds two results on top of that: the name of the configuration set and the list of
 * selectable languages. Both ask through GetRemoteConfigStringvalue, so an empty text never
 * reaches them in place of their default.
 */
#include "app/remote_config/my_firebase.h"

#include "data/config/game_player_prefs.h"
#include "engine/core/log.h"
#include "engine/core/services.h"
#include "foundation/constants.h"
#include "foundation/util/platform_utils.h"
#include "foundation/util/string_utils.h"
#include "platform/translations.h"

// TODO(app): read the fetched values and the registered defaults.

int MyFirebase::GetRemoteConfigInt(std::string_view, int defaultValue) {
    return defaultValue;
}

float MyFirebase::GetRemoteConfigFloat(std::string_view, float defaultValue) {
    return defaultValue;
}

std::string MyFirebase::GetRemoteConfigString(std::string_view, std::string_view defaultValue) {
    return std::string(defaultValue);
}

std::string MyFirebase::GetRemoteConfigStringvalue(std::string_view key, std::string_view defaultValue) {
    const std::string value = GetRemoteConfigString(key, defaultValue);
    return value.empty() ? std::string(defaultValue) : value;
}

// A stored "config_test" wins and skips the lookup. Otherwise, with a CONFIG_VERSION of 12, the
// key is "configset_", the platform and "_12", and the fallback is "update_12".
std::string MyFirebase::GetConfigSetName() {
    std::string name = GamePlayerPrefs::GetString("config_test");
    if (name.empty()) {
        const std::string fallback = fmt::format("update_{}", Constants::CONFIG_VERSION);
        name = GetRemoteConfigStringvalue(
            fmt::format("configset_{}_{}", MyUtils::GetCurrentRuntimePlatform(), Constants::CONFIG_VERSION), fallback);
    }
    Log::Info("ConfigSet: {}", name);
    return name;
}

std::vector<std::string> MyFirebase::GetEnableLanguages() {
    // A language without texts of its own would show English under another name.
    const std::vector<std::string> shipped = Services::Get<Translations>().Languages();
    std::vector<std::string> enabled = StringUtils::Split(GetRemoteConfigStringvalue(LANGUAGE_ENABLE, "en,pt"), ',');
    // Keeps the configured order. With "en,pt" configured and texts for "en" alone, the result is
    // just "en"; it is empty when no configured code has texts.
    std::erase_if(enabled, [&shipped](const std::string& code) { return std::ranges::count(shipped, code) == 0; });
    return enabled;
}
