/*
 * Turns the text of a level record into typed values, one key at a time. ParseObject makes the
 * object, and the typed readers then fetch a key from it, answer null with an empty value and
 * refuse any other kind through WrongKind. The null test has to come before the kind test, since
 * null is neither a number, a text nor a list and would otherwise throw. Texts builds on Array and
 * so inherits its answer for an absent key.
 */
#include "data/levels/level_json.h"

#include <cmath>
#include <limits>

#include <fmt/core.h>

#include "engine/core/log.h"

namespace LevelJson {
namespace {

[[noreturn]] void WrongKind(std::string_view key, std::string_view kind) {
    throw JsonError(fmt::format("\"{}\" is not {}", key, kind));
}

}  // namespace

Json ParseObject(std::string_view text) {
    Json object = Json::Parse(text);
    if (!object.IsObject()) throw JsonError("the data is not an object");
    return object;
}

// Tells an absent key from a stored 0 or false, which the typed readers cannot do: Int gives 0 for
// both.
bool Present(const Json& object, std::string_view key) {
    return !object[key].IsNull();
}

float Float(const Json& object, std::string_view key) {
    const Json value = object[key];
    if (value.IsNull()) return 0;
    if (!value.IsNumber()) WrongKind(key, "a number");
    return value.AsFloat();
}

int Int(const Json& object, std::string_view key) {
    const Json value = object[key];
    if (value.IsNull()) return 0;
    if (!value.IsNumber()) WrongKind(key, "a number");
    // Truncation comes before the range check, so 2147483647.9 becomes 2147483647 and passes,
    // while 2147483648 throws. The check is made in double because converting an out-of-range
    // double to int is undefined.
    const double number = std::trunc(value.AsDouble());
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        WrongKind(key, "a whole number in range");
    return static_cast<int>(number);
}

bool Bool(const Json& object, std::string_view key) {
    const Json value = object[key];
    if (value.IsNull()) return false;
    if (!value.IsBool()) WrongKind(key, "true or false");
    return value.AsBool();
}

std::string String(const Json& object, std::string_view key) {
    const Json value = object[key];
    if (value.IsNull()) return {};
    if (!value.IsString()) WrongKind(key, "a text");
    return value.AsString();
}

std::vector<Json> Array(const Json& object, std::string_view key) {
    const Json value = object[key];
    if (value.IsNull()) return {};
    if (!value.IsArray()) WrongKind(key, "a list");
    return value.Items();
}

std::vector<std::string> Texts(const Json& object, std::string_view key) {
    std::vector<std::string> texts;
    for (const Json& item : Array(object, key)) {
        // One item of another kind, null included, refuses the whole list.
        if (!item.IsString()) WrongKind(key, "a list of texts");
        texts.push_back(item.AsString());
    }
    return texts;
}

void WarnParseError(std::string_view type, std::string_view error, std::string_view data) {
    Log::Warning("Parse {} Error {}: \n Data: {}", type, error, data);
}

}  // namespace LevelJson
