#pragma once

#include <string>
#include <string_view>

// Starts the platform's services once the configuration tables have been checked, keeps the player's country, and
// watches the device's battery and memory, so that the game can go easy on a struggling one.
class ApplicationManager {
public:
    // Every pass through the splash runs it again, so each service it starts takes a repeat in its stride. From then
    // on, the system's warning that memory runs short lets go of the assets that nothing uses.
    static void InitApp();

    // Asks the lookup service when the country is unknown. An empty answer is kept too, and asked again next time.
    static void UpdateCountry();
    // The device's country in lower case, empty when it has none.
    static std::string GetCountryCode();
    static void SetCountryCode(std::string_view code);

    // False when the level is unknown.
    static bool CheckIsLowBattery();
    // Too little memory left to load or show an ad now; asked afresh every time.
    static bool CheckIsLowMem();
    // Less memory in all than a demanding ad needs.
    static bool CheckIsLowDevice();
    // Longer physics and particle steps while the battery or memory is low.
    static void CheckBatteryStatusChange();
};
