#include "analytics/tk_game_log.h"

#include "analytics/game_log_listeners.h"
#include "engine/core/services.h"

// TODO(analytics): filter events and properties, and send them to the analytics service.
namespace TKGameLog {

void LogEvent(std::string_view eventName, const EventParams& parameters) {
    if (const auto& listener = Services::Get<GameLogListeners>().onEvent) listener(eventName, parameters);
}

void SetFirebaseUserProperty(std::string_view key, std::string_view value) {
    if (const auto& listener = Services::Get<GameLogListeners>().onUserProperty) listener(key, value);
}

}  // namespace TKGameLog
