#pragma once

#include <string>

struct LaunchOptions {
    // The backend's address. With none, the game starts its own on this machine.
    std::string server;
    // No network and no backend.
    bool offline = false;
};

// Starts the game in a new world whose platform services are in place: the window and scripted play both come in here.
// With neither a server nor offline play, the local backend is started first, in the data folder.
void LaunchGame(const LaunchOptions& options);
