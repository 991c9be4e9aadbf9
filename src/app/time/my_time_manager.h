#pragma once

#include "engine/time/date_time.h"

// The game's clock: the device's local time, corrected by the server's once the two have been compared.
class MyTimeManager {
public:
    struct Reading {
        bool synced;  // false while it is only the device's word
        DateTime now;
    };

    static Reading GetTimeNow();
    static DateTime Now() { return GetTimeNow().now; }
    // Seconds since the app was opened, to two decimals.
    static double GetTimeFromOpenGame();
};
