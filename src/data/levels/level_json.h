#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/json_value.h"

// Strict reading of level data, shared by its records. Level data nests each record as the text of its own object, so
// every reader starts from a text. A value of the wrong kind throws JsonError, which the record's ParseData turns into
// its warning; an absent or null key reads as 0, false or empty.
namespace LevelJson {

// The object that `text` holds.
Json ParseObject(std::string_view text);
// A key that exists and is not null.
bool Present(const Json& object, std::string_view key);

float Float(const Json& object, std::string_view key);
// Truncated toward zero.
int Int(const Json& object, std::string_view key);
bool Bool(const Json& object, std::string_view key);
std::string String(const Json& object, std::string_view key);
std::vector<Json> Array(const Json& object, std::string_view key);
// The texts of an array of strings, such as a list of nested records.
std::vector<std::string> Texts(const Json& object, std::string_view key);

// Each nested record as the compact text of its object.
template <class Records>
Json NestedTexts(const Records& records) {
    Json array = Json::Array();
    for (const auto& record : records) array.Push(record->ConvertToJSON().Dump());
    return array;
}

// "Parse {type} Error {error}: \n Data: {data}", the warning of every level record that cannot read its text.
void WarnParseError(std::string_view type, std::string_view error, std::string_view data);

// Runs `read`, and turns what it throws into the warning. False when it threw.
template <class Read>
bool Guarded(std::string_view type, std::string_view data, Read&& read) {
    try {
        read();
        return true;
    } catch (const std::exception& error) {
        WarnParseError(type, error.what(), data);
        return false;
    }
}

}  // namespace LevelJson
