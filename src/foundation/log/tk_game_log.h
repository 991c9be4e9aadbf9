#pragma once

#include <exception>
#include <string_view>

#include "engine/core/shared.h"
#include "foundation/log/log_params.h"

struct DBGameData;
struct DBPlayer;

// The game's analytics: named events, and properties of the player. Until the service is available everything is
// dropped, and after that whatever is not on the configured lists. Nothing here blocks or fails. The recurring reports
// have operations of their own in analytics/log/.
namespace TKGameLog {

// For start-up, once the service has answered. `lastEventCount` names make up the "last_event" property.
void SetAvailable(bool available, int lastEventCount = 5);
bool IsAvailable();

void BaseLog(std::string_view eventName, const LogParams& parameters, bool sendToAdjust);
// The same, without counting towards the conversion milestones.
void BaseLog2(std::string_view eventName, const LogParams& parameters, bool sendToAdjust);
void LogEvent(std::string_view eventName, const LogParams& parameters = {});
// Straight to the analytics service and nowhere else.
void FirebaseLogEvent(std::string_view eventName, const LogParams& parameters = {});
void LogScreen(std::string_view screen, std::string_view fromScreen);
void LogFacebook(std::string_view eventName, const LogParams& parameters);

void SetFirebaseUserProperty(std::string_view key, std::string_view value);
// The player's standing properties are the analytics' own (analytics/log/player_properties.h).

// What the analytics add to each event that reaches the service: the attribution service's copy and the conversion
// milestones. They register these before main, so that the log sits below every layer that logs.
struct Forwarders {
    void (*attribution)(std::string_view eventName, const LogParams& parameters) = nullptr;
    void (*conversion)(std::string_view eventName, const LogParams& parameters) = nullptr;
};
void SetForwarders(const Forwarders& forwarders);

// Deliberately reported nowhere.
inline void LogException(const std::exception&) {}
inline void LogTime(std::string_view /*eventName*/, float /*time*/) {}

}  // namespace TKGameLog
