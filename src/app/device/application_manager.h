#pragma once

#include <string>
#include <string_view>

// Watches the device's battery and memory, so that the game can go easy on a struggling one.
// TODO(app): the time steps and deep links.
class ApplicationManager {
public:
    // Starts the ads. TODO(app): attribution, the country look-up, sign-in, push and the store.
    static void InitApp();

    // False when the level is unknown.
    static bool CheckIsLowBattery();
    // Too little memory left to load or show an ad now; asked afresh every time.
    static bool CheckIsLowMem();
    // Less memory in all than a demanding ad needs.
    static bool CheckIsLowDevice();
    // The device's country in lower case, empty when it has none.
    static std::string GetCountryCode();
    static void SetCountryCode(std::string_view code);
};
