#pragma once

#include <initializer_list>
#include <variant>
#include <vector>

#include <fmt/core.h>

#include "foundation/events/event_params.h"

// One value of an event. Numbers stay numbers; flags and enumerations become their text.
struct LogValue {
    template <class T>
    LogValue(const T& given) {
        if constexpr (std::is_same_v<T, bool>) {
            value = std::string(given ? "True" : "False");
        } else if constexpr (std::is_integral_v<T>) {
            value = static_cast<int64_t>(given);
        } else if constexpr (std::is_floating_point_v<T>) {
            value = static_cast<double>(given);
        } else {
            value = fmt::format("{}", given);
        }
    }

    std::string Text() const;

    std::variant<int64_t, double, std::string> value;
};

// The parameters of an event, in the order they were added: {{"world", 3}, {"location", "shop"}}.
class LogParams {
public:
    using Entry = std::pair<std::string, LogValue>;

    LogParams() = default;
    LogParams(std::initializer_list<Entry> entries) : m_Entries(entries) {}
    LogParams(const EventParams& texts);

    LogParams& Add(std::string name, LogValue value);
    LogParams& Add(const LogParams& more);
    const std::vector<Entry>& Entries() const { return m_Entries; }
    EventParams AsText() const;

private:
    std::vector<Entry> m_Entries;
};
