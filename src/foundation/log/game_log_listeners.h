#pragma once

#include <functional>
#include <string_view>

#include "foundation/events/event_params.h"

// Hears everything that is handed to TKGameLog, before any filtering. Reached through Services.
struct GameLogListeners {
    std::function<void(std::string_view name, const EventParams& parameters)> onEvent;
    std::function<void(std::string_view key, std::string_view value)> onUserProperty;
};
