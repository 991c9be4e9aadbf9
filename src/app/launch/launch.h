#pragma once

#include <string>

struct LaunchOptions {
    // The backend's address. With none, the game starts its own on this machine.
    std::string server;
    // No network and no backend.
    bool offline = false;
    // The JSON text of more mails and gift codes for the local backend, which scripted play brings along.
    std::string backendContent;
};

// Starts the game in a new world whose platform services are in place: the window and scripted play both come in here.
// Points the backend client at the server, or with none and not offline, at the local backend that it starts.
void LaunchGame(const LaunchOptions& options);
