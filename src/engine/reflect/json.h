#pragma once

#include "engine/reflect/json_value.h"
#include "engine/reflect/type.h"

// JSON to and from any described type. Reading keeps the default of a field whose key is missing, and throws
// JsonError for a value that does not fit.

enum class JsonRules {
    Lenient,  // for saves and peers: unknown keys are skipped, key case is ignored, "12" is a number
    Strict,   // for our own content: an unknown key or a value of another kind is an error
    // For answers of a server: as Lenient, and a value that does not fit, or null, leaves its field as it was.
    Forgiving,
};

namespace Reflection {
Json WriteJson(const Type& type, const void* value);
void ReadJson(const Type& type, void* value, const Json& json, JsonRules rules = JsonRules::Lenient);
}  // namespace Reflection

template <class T>
Json ToJsonValue(const T& value) {
    return Reflection::WriteJson(Reflection::TypeOf<T>(), &value);
}

template <class T>
std::string ToJson(const T& value) {
    return ToJsonValue(value).Dump();
}

// Overwrites only the fields that `json` has.
template <class T>
void ReadJsonInto(T& value, const Json& json, JsonRules rules = JsonRules::Lenient) {
    Reflection::ReadJson(Reflection::TypeOf<T>(), &value, json, rules);
}

template <class T>
T FromJsonValue(const Json& json, JsonRules rules = JsonRules::Lenient) {
    T value{};
    ReadJsonInto(value, json, rules);
    return value;
}

template <class T>
T FromJson(std::string_view text, JsonRules rules = JsonRules::Lenient) {
    return FromJsonValue<T>(Json::Parse(text), rules);
}

template <class T>
std::optional<T> TryFromJson(std::string_view text) {
    try {
        return FromJson<T>(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}
