#pragma once

#include <exception>
#include <string_view>

#include "foundation/events/event_params.h"

// The game's analytics: named events, and properties of the player.
namespace TKGameLog {

void LogEvent(std::string_view eventName, const EventParams& parameters = {});
void SetFirebaseUserProperty(std::string_view key, std::string_view value);
// Deliberately reported nowhere.
inline void LogException(const std::exception&) {}

}  // namespace TKGameLog
