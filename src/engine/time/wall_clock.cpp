#include "engine/time/wall_clock.h"

#include <chrono>
#include <ctime>

DateTime WallClock::ToUtc(DateTime local) {
    // The offset is known by UTC time, so a first guess finds the right side of a daylight-saving change.
    const WallClock& clock = Services::Get<WallClock>();
    return local - clock.OffsetAt(local - clock.OffsetAt(local));
}

DateTime WallClock::ReadUtc() const {
    const std::chrono::nanoseconds sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::UnixEpoch() + TimeSpan::FromTicks(sinceEpoch.count() / 100);
}

TimeSpan WallClock::OffsetAt(DateTime utc) const {
    const std::time_t seconds = utc.ToUnixSeconds();
    std::tm local{};
    return localtime_r(&seconds, &local) ? TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff)) : TimeSpan();
}
