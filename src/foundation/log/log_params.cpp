/*
 * Keeps event parameters as a list of typed entries and turns them into text only on request.
 */
#include "foundation/log/log_params.h"

std::string LogValue::Text() const {
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

LogParams::LogParams(const EventParams& texts) {
    for (const auto& [name, text] : texts) Add(name, text);
}

LogParams& LogParams::Add(std::string name, LogValue value) {
    m_Entries.emplace_back(std::move(name), std::move(value));
    return *this;
}

LogParams& LogParams::Add(const LogParams& more) {
    m_Entries.insert(m_Entries.end(), more.m_Entries.begin(), more.m_Entries.end());
    return *this;
}

EventParams LogParams::AsText() const {
    EventParams texts;
    // The list may hold a name twice, but the result has one text per name, so the entry added
    // last wins.
    for (const auto& [name, value] : m_Entries) texts[name] = value.Text();
    return texts;
}
