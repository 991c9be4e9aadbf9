#pragma once

#include <string>
#include <string_view>

#include <fmt/core.h>

#include "engine/core/log.h"

// The game's debug lines. Nothing is written, or even formatted, unless both the switches TEST_MODE and
// SHOW_LOG are on. Several items are written one after another, each followed by a blank.
namespace SimpleLog {

bool IsOn();

namespace detail {
template <class Item>
std::string Text(const Item& item) {
    if constexpr (std::is_null_pointer_v<Item>) {
        return "null";
    } else if constexpr (std::is_base_of_v<std::exception, Item>) {
        return item.what();
    } else {
        return fmt::format("{}", item);
    }
}

template <class... Items>
void Write(::Log::Level level, const Items&... items) {
    if (!IsOn()) return;
    const char* const gap = sizeof...(Items) > 1 ? " " : "";
    ::Log::Write(level, (std::string() + ... + (Text(items) + gap)));
}
}  // namespace detail

template <class... Items>
void Log(const Items&... items) {
    detail::Write(::Log::Level::Info, items...);
}
template <class... Items>
void LogWarning(const Items&... items) {
    detail::Write(::Log::Level::Warning, items...);
}
template <class... Items>
void LogError(const Items&... items) {
    detail::Write(::Log::Level::Error, items...);
}

// For a record that can be written as JSON; the caller includes "engine/reflect/json.h".
template <class Record>
void LogObject(const Record& record) {
    if (IsOn()) Log("Object: obj - " + ToJson(record));
}

// `data` is any map whose values can be printed.
template <class Map>
void LogEvent(std::string_view eventName, const Map& data) {
    if (!IsOn()) return;
    std::string line = fmt::format("TRACKING: Log event:{} ----> Params: ", eventName);
    for (const auto& [key, value] : data) line += fmt::format("{}:{}  -  ", key, detail::Text(value));
    Log(line);
}

}  // namespace SimpleLog
