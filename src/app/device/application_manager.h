#pragma once

// Watches the device's battery and memory, so that the game can go easy on a struggling one.
// TODO(app): the memory checks, the time steps, deep links and the start of the app's services.
class ApplicationManager {
public:
    // TODO(app): start ads, attribution, the country look-up, sign-in, push and the store.
    static void InitApp() {}

    // False when the level is unknown.
    static bool CheckIsLowBattery();
};
