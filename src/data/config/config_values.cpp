/*
 * Looks configuration rows up by name and turns their text into numbers or strings. The
 * GetGameConfig functions do the work and report whether the value was usable; the GetConfig
 * functions call them and drop that flag. Integers go straight to the plain parser, while floats
 * also accept the notations of balance sheets. Version rows take a separate path through
 * DBService.
 */
#include "data/config/config_values.h"

#include <limits>

#include "data/config/db_config_version.h"
#include "data/config/db_game_config.h"
#include "data/store/db_service.h"
#include "data/store/tables.h"
#include "foundation/util/string_utils.h"

namespace DBHelper {

namespace {

// "NaN", "Infinity" and "-Infinity", in any case.
std::optional<float> ParseNonFinite(std::string_view value) {
    std::string word = StringUtils::ToLower(StringUtils::Trim(value));
    const bool negative = word.starts_with('-');
    // The sign is remembered above and then cut off, so "-Infinity" is compared as "infinity"; for
    // NaN the sign has no effect.
    if (negative || word.starts_with('+')) word.erase(0, 1);
    if (word == "nan") return std::numeric_limits<float>::quiet_NaN();
    if (word == "infinity")
        return negative ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
    return std::nullopt;
}

// Balance sheets also put a number's sign after it or brackets around it, and may carry a currency sign.
std::optional<float> ParseSheetNumber(std::string_view value) {
    // Plain numbers are tried first, so the usual value skips the text clean-up below.
    if (const std::optional<float> plain = StringUtils::TryParseFloat(value)) return plain;
    if (const std::optional<float> word = ParseNonFinite(value)) return word;
    // The currency sign goes before the trim, because removing it can leave a space at either end:
    // "¤ 5" becomes " 5" and then "5".
    const std::string bare = StringUtils::Replace(value, "¤", "");
    const std::string text(StringUtils::Trim(bare));
    // Brackets mean a negative number: "(1.5)" is parsed as "-1.5". The size test keeps out "()",
    // which has nothing inside.
    if (text.size() > 2 && text.starts_with('(') && text.ends_with(')'))
        return StringUtils::TryParseFloat('-' + text.substr(1, text.size() - 2));
    // A trailing sign moves to the front, so "12-" is parsed as "-12".
    if (text.ends_with('-') || text.ends_with('+'))
        return StringUtils::TryParseFloat(text.back() + text.substr(0, text.size() - 1));
    return StringUtils::TryParseFloat(text);
}

// A missing row and a value that does not parse end the same way: with a default of 5, "abc" gives
// {false, 5}, while "7" gives {true, 7}.
template <class T>
std::pair<bool, T> ReadNumber(std::string_view name, T defaultValue, std::optional<T> (*parse)(std::string_view)) {
    const Shared<DBGameConfig> row = GetGameConfigByName(name);
    const std::optional<T> value = row ? parse(row->value) : std::nullopt;
    return {value.has_value(), value.value_or(defaultValue)};
}

}  // namespace

Shared<DBGameConfig> GetGameConfigByName(std::string_view name) {
    return FindItem<DBGameConfig>(name);
}

int GetConfigInt(std::string_view name, int defaultValue) {
    return GetGameConfigInt(name, defaultValue).second;
}

float GetConfigFloat(std::string_view name, float defaultValue) {
    return GetGameConfigFloat(name, defaultValue).second;
}

std::string GetConfigString(std::string_view name, std::string_view defaultValue) {
    return GetGameConfigString(name, defaultValue).second;
}

std::pair<bool, int> GetGameConfigInt(std::string_view name, int defaultValue) {
    return ReadNumber(name, defaultValue, StringUtils::TryParseInt);
}

std::pair<bool, float> GetGameConfigFloat(std::string_view name, float defaultValue) {
    return ReadNumber(name, defaultValue, ParseSheetNumber);
}

std::pair<bool, std::string> GetGameConfigString(std::string_view name, std::string_view defaultValue) {
    // A row with an empty value still counts as found, so it gives an empty string and not the
    // default.
    if (const Shared<DBGameConfig> row = GetGameConfigByName(name)) return {true, row->value};
    return {false, std::string(defaultValue)};
}

int GetVersionInt(std::string_view name, int defaultValue) {
    const Shared<DBConfigVersion> row = DBService::getInstance().GetConfigVersion(name);
    return row ? row->version : defaultValue;
}

std::string GetConfigSetName() {
    try {
        // The set name is taken from one row, which stands for the whole table.
        const Shared<DBConfigVersion> first = DBService::getInstance().GetFirst<DBConfigVersion>({});
        return first ? first->config_set_name : "null";
    } catch (const DatabaseError&) {
        return "";
    }
}

}  // namespace DBHelper
