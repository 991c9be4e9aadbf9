#pragma once

#include <atomic>

#include "engine/core/services.h"
#include "engine/time/date_time.h"

// The device's date and time. It reads the system's clock unless the app was given a ManualClock:
//     Services::Provide<WallClock>(std::make_unique<ManualClock>(DateTime(2025, 3, 10)));
class WallClock {
public:
    virtual ~WallClock() = default;

    static DateTime UtcNow() { return Services::Get<WallClock>().ReadUtc(); }
    // The time in the device's own zone.
    static DateTime Now() { return ToLocal(UtcNow()); }
    static DateTime ToLocal(DateTime utc) { return utc + Services::Get<WallClock>().OffsetAt(utc); }
    static DateTime ToUtc(DateTime local);

    // The world calls this once a frame with the real seconds that the frame stands for.
    virtual void OnFrame(double /*seconds*/) {}

    // This clock's time, from any thread: a server in the app reads the device's clock too.
    virtual DateTime ReadUtc() const;

private:
    // How far the local zone is ahead of UTC at that moment.
    virtual TimeSpan OffsetAt(DateTime utc) const;
};

// The clock of tests and scripted play: it runs with the frames, and can be moved. Only the main thread moves it.
class ManualClock : public WallClock {
public:
    explicit ManualClock(DateTime utc = DateTime(2025, 3, 12, 10, 0, 0)) : m_Ticks(utc.Ticks()) {}
    ManualClock(const ManualClock& other) : m_Ticks(other.m_Ticks.load()), m_ZoneOffset(other.m_ZoneOffset) {}
    ManualClock& operator=(const ManualClock&) = delete;

    void Set(DateTime utc) { m_Ticks = utc.Ticks(); }
    void Advance(TimeSpan span) { Set(ReadUtc() + span); }
    void SetZoneOffset(TimeSpan aheadOfUtc) { m_ZoneOffset = aheadOfUtc; }

    void OnFrame(double seconds) override { Advance(TimeSpan::FromSeconds(seconds)); }
    DateTime ReadUtc() const override { return DateTime::FromTicks(m_Ticks); }

private:
    TimeSpan OffsetAt(DateTime) const override { return m_ZoneOffset; }

    std::atomic<int64_t> m_Ticks;
    TimeSpan m_ZoneOffset;
};
