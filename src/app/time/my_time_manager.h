#pragma once

#include "engine/time/date_time.h"

// The game's clock: the device's local time, corrected by the server's once the two have been compared.
class MyTimeManager {
public:
    static DateTime Now();
    // Seconds since the app was opened, to two decimals.
    static double GetTimeFromOpenGame();
};
