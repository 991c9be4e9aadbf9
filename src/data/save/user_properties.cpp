/*
 * Reads and writes the small keyed values inside the shared save row. Setters change the row in
 * place and then schedule its write, so a read straight after a set sees the new value before it
 * reaches the file.
 */
#include "data/save/user_properties.h"

#include "data/save/db_user_property.h"
#include "data/save/game_data.h"
#include "foundation/util/string_utils.h"

namespace DBHelper {

void SetUserProperty(const std::string& key, std::string_view value, bool /*forceUpdate*/) {
    GetGameData()->data->user_property[key] = value;
    SaveGameData(GetGameData());
}

std::string GetUserProperty(const std::string& key, std::string_view defaultValue) {
    const Shared<DBGameData> save = GetGameData();
    const std::string* value = save ? save->data->user_property.Find(key) : nullptr;
    // Storing an empty text therefore acts like clearing the key, though the entry stays in the
    // map.
    return value && !value->empty() ? *value : std::string(defaultValue);
}

int GetUserPropertyInt(const std::string& key, int defaultValue) {
    // A missing key gives an empty text, which is no number, so one fallback covers both missing
    // and unreadable values.
    return StringUtils::TryParseInt(GetUserProperty(key)).value_or(defaultValue);
}

void ClearUserProperty(const std::string& key) {
    GetGameData()->data->user_property.erase(key);
}

void SetUserCustom(const std::string& key, std::string_view value) {
    GetGameData()->data->custom[key] = value;
    SaveGameData(GetGameData());
}

// Unlike GetUserProperty, the default serves only for a missing key.
std::string GetUserCustom(const std::string& key, std::string_view defaultValue) {
    const Shared<DBGameData> save = GetGameData();
    return save ? save->data->custom.GetOr(key, std::string(defaultValue)) : std::string(defaultValue);
}

int GetKey(const std::string& keyName) {
    const Shared<DBGameData> save = GetGameData();
    return save ? save->data->keys.GetOr(keyName) : 0;
}

}  // namespace DBHelper
