/*
 * Passes each event to the local listener first and then, once the service is available, to the
 * history of recent names, the analytics service and the registered forwarders. LogEvent runs
 * BaseLog, which adds the conversion step to BaseLog2. The availability flag and the history share
 * one State in Services. SetForwarders has to come before SetAvailable(true), since BaseLog calls
 * the forwarders from then on.
 */
#include "foundation/log/tk_game_log.h"

#include <deque>

#include "data/config/game_config_manager.h"
#include "engine/core/services.h"
#include "foundation/log/game_log_listeners.h"
#include "foundation/log/tk_game_log_code.h"
#include "foundation/log/user_property.h"
#include "foundation/remote_config/my_firebase.h"
#include "platform/analytics_service.h"

namespace TKGameLog {
namespace {

constexpr size_t MAX_PROPERTY_LENGTH = 36;

// Set once, before main, by the analytics.
constinit Forwarders gForwarders;

struct State {
    bool available = false;
    int MAX_LAST_EVENT = 5;
    std::deque<std::string> lastEvents;  // Newest first.
};

State& GetState() {
    return Services::Get<State>();
}

void NoteLastEvent(std::string_view eventName) {
    using namespace TKGameLogCode;
    State& state = GetState();
    // These three stay out of the history, but the property below is still set again.
    if (eventName != log_time && eventName != show_ad_network && eventName != asset_change)
        state.lastEvents.emplace_front(eventName);
    // The size is signed and the empty test comes first, so a limit of zero or less just clears
    // the history.
    while (!state.lastEvents.empty() && std::ssize(state.lastEvents) > state.MAX_LAST_EVENT)
        state.lastEvents.pop_back();

    std::string text;
    for (const std::string& name : state.lastEvents) {
        // The 1 is for the separator. With 20 characters so far, a name of 14 gives 35 and fits;
        // one of 15 gives 36 and ends the loop, leaving out the older names too.
        if (name.size() + text.size() + 1 >= MAX_PROPERTY_LENGTH) break;
        // The walk goes from newest to oldest and puts each name in front, so events a, b, c read
        // "a|b|c".
        text = text.empty() ? name : name + "|" + text;
    }
    SetFirebaseUserProperty(UserProperty::LAST_EVENT, text);
}

Json ToJson(const LogParams& parameters) {
    Json json = Json::Object();
    // Each value keeps its stored type, so a world of 3 is sent as a number and not as text.
    for (const auto& [name, value] : parameters.Entries())
        std::visit([&](const auto& held) { json.Set(name, held); }, value.value);
    return json;
}

void Send(std::string_view eventName, const LogParams& parameters) {
    const std::vector<std::string>& enabled = GameConfigManager::getInstance().ENABLE_EVENTS;
    // Only names on the configured list pass; an empty list sends nothing.
    if (std::ranges::count(enabled, eventName) > 0)
        Services::Get<AnalyticsService>().LogEvent(eventName, ToJson(parameters));
}

void TellListener(std::string_view eventName, const LogParams& parameters) {
    if (const auto& listener = Services::Get<GameLogListeners>().onEvent) listener(eventName, parameters.AsText());
}

}  // namespace

void SetForwarders(const Forwarders& forwarders) {
    gForwarders = forwarders;
}

void SetAvailable(bool available, int lastEventCount) {
    GetState().available = available;
    // A smaller count trims the history at the next noted event, not here.
    GetState().MAX_LAST_EVENT = lastEventCount;
}

bool IsAvailable() {
    return GetState().available;
}

void BaseLog(std::string_view eventName, const LogParams& parameters, bool sendToAdjust) {
    BaseLog2(eventName, parameters, sendToAdjust);
    // Runs after the send and does not depend on the list of enabled events.
    if (IsAvailable()) gForwarders.conversion(eventName, parameters);
}

void BaseLog2(std::string_view eventName, const LogParams& parameters, bool sendToAdjust) {
    // Before the availability test, so the listener also hears events that go no further.
    TellListener(eventName, parameters);
    if (!IsAvailable()) return;
    NoteLastEvent(eventName);
    Send(eventName, parameters);
    if (sendToAdjust) gForwarders.attribution(eventName, parameters);
}

void LogEvent(std::string_view eventName, const LogParams& parameters) {
    BaseLog(eventName, parameters, true);
}

void FirebaseLogEvent(std::string_view eventName, const LogParams& parameters) {
    TellListener(eventName, parameters);
    // Leaves out the history and both forwarders, but the list of enabled events still applies.
    if (IsAvailable()) Send(eventName, parameters);
}

void LogScreen(std::string_view screen, std::string_view fromScreen) {
    LogEvent("screen_view", {{"from_screen", fromScreen}, {"screen_name", screen}});
}

// The social network has no service of its own here: its events share the file, under a prefix.
void LogFacebook(std::string_view eventName, const LogParams& parameters) {
    // The default is 0, so nothing is sent until the remote configuration gives a positive number.
    if (MyFirebase::GetRemoteConfigInt("log_facebook", 0) <= 0) return;
    Services::Get<AnalyticsService>().LogEvent(fmt::format("social/{}", eventName), ToJson(parameters));
}

void SetFirebaseUserProperty(std::string_view key, std::string_view value) {
    if (const auto& listener = Services::Get<GameLogListeners>().onUserProperty) listener(key, value);
    if (IsAvailable() && std::ranges::count(UserProperty::ENABLE_PROPERTIES, key) > 0) {
        Services::Get<AnalyticsService>().SetUserProperty(key, value);
    }
}

}  // namespace TKGameLog
