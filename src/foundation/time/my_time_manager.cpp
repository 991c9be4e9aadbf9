#include "foundation/time/my_time_manager.h"

#include <utility>

#include <charconv>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/time/wall_clock.h"
#include "foundation/util/simple_log.h"
#include "foundation/util/time_utils.h"

namespace {

// Lives with the app, so that the time can be read before any scene object exists.
struct ServerClock {
    DateTime m_ServerTime;
    TimeSpan m_DeltaTime;
    bool m_IsSyncTimeWithServer = false;
    double m_TimeOpenGame = MyUtils::GetCurrentTimeInSeconds();
    // The callers waiting for the request that is out, if one is.
    std::vector<MyTimeManager::OnComplete> waiting;
    bool requesting = false;
};

// Set once, before main, by the backend's side of the clock.
constinit MyTimeManager::ServerRequest gRequest = nullptr;

ServerClock& State() {
    return Services::Get<ServerClock>();
}

std::optional<double> ParseMilliseconds(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

void Answer(bool ok, const std::string& timestamp) {
    ServerClock* const clock = Services::Find<ServerClock>();
    if (!clock) return;
    clock->requesting = false;
    bool synced = false;
    if (ok) {
        if (const std::optional<double> milliseconds = ParseMilliseconds(timestamp)) {
            clock->m_ServerTime = WallClock::ToLocal(DateTime::FromUnixMilliseconds(*milliseconds));
            clock->m_DeltaTime = clock->m_ServerTime - WallClock::Now();
            synced = true;
        } else {
            SimpleLog::LogError("Server time: not a number of milliseconds:", timestamp);
        }
    }
    clock->m_IsSyncTimeWithServer = synced;
    for (MyTimeManager::OnComplete& onComplete : std::exchange(clock->waiting, {}))
        CallIfSet(onComplete, synced, clock->m_ServerTime);
}

}  // namespace

MyTimeManager::Reading MyTimeManager::GetTimeNow() {
    const ServerClock& clock = State();
    if (clock.m_IsSyncTimeWithServer) return {true, WallClock::Now() + clock.m_DeltaTime};
    LoadServerTime();
    // The last offset measured, not the bare device clock: a device whose date is wrong would otherwise see the day
    // change at every re-sync, and the daily features would reset their progress.
    return {false, WallClock::Now() + clock.m_DeltaTime};
}

bool MyTimeManager::IsSynced() {
    return State().m_IsSyncTimeWithServer;
}

void MyTimeManager::LoadServerTime(OnComplete onComplete) {
    ServerClock& clock = State();
    if (clock.m_IsSyncTimeWithServer) return CallIfSet(onComplete, true, GetTimeNow().now);
    if (onComplete) clock.waiting.push_back(std::move(onComplete));
    if (clock.requesting) return;
    clock.requesting = true;
    gRequest(Answer);
}

MyTimeManager::ServerRequest MyTimeManager::SetServerRequest(ServerRequest request) {
    return std::exchange(gRequest, request);
}

void MyTimeManager::ReloadServerTime() {
    State().m_IsSyncTimeWithServer = false;
    LoadServerTime();
}

void MyTimeManager::SetToday() {
    LoadServerTime([](bool ok, DateTime time) { State().m_ServerTime = ok ? time : WallClock::Now(); });
}

DateTime MyTimeManager::ServerTime() {
    return State().m_ServerTime;
}

void MyTimeManager::TrustDeviceClock() {
    ServerClock& clock = State();
    clock.m_DeltaTime = {};
    clock.m_IsSyncTimeWithServer = true;
}

void MyTimeManager::LogTimeOpenGame() {
    State().m_TimeOpenGame = MyUtils::GetCurrentTimeInSeconds();
}

double MyTimeManager::GetTimeFromOpenGame() {
    const auto seconds = static_cast<float>(MyUtils::GetCurrentTimeInSeconds() - State().m_TimeOpenGame);
    return static_cast<double>(std::trunc(seconds * 100) / 100);
}

void MyTimeManager::OnApplicationPause(bool paused) {
    Log::Info("Out Of App");
    State().m_IsSyncTimeWithServer = false;
    if (!paused) LoadServerTime();
}
