#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/services.h"
#include "foundation/log/game_log_listeners.h"

// Keeps what the game hands to analytics while it lives. Make it after the world, and again after a restart.
class AnalyticsSpy {
public:
    AnalyticsSpy() {
        Services::Get<GameLogListeners>() = {
            [this](std::string_view name, const EventParams& parameters) {
                m_Events[std::string(name)].push_back(parameters);
            },
            [this](std::string_view key, std::string_view value) { m_Properties[std::string(key)] = value; }};
    }
    AnalyticsSpy(const AnalyticsSpy&) = delete;
    ~AnalyticsSpy() {
        if (auto* listeners = Services::Find<GameLogListeners>()) *listeners = {};
    }

    const std::vector<EventParams>& Events(const std::string& name) { return m_Events[name]; }
    const std::string& Property(const std::string& key) { return m_Properties[key]; }

private:
    std::map<std::string, std::vector<EventParams>> m_Events;
    std::map<std::string, std::string> m_Properties;
};
