#include "app/remote_config/my_firebase.h"

#include "foundation/util/string_utils.h"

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

std::vector<std::string> MyFirebase::GetEnableLanguages() {
    return StringUtils::Split(GetRemoteConfigStringvalue(LANGUAGE_ENABLE, "en"), ',');
}
