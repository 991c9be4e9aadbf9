#pragma once

#include <string>

enum class GameMode;

// Where a run returns to when it is left or finished: the scene it came from and the home tab of its mode.
struct HomeArrival {
    std::string fromScene;
    std::string tab;  // none for the plain home screen

    bool operator==(const HomeArrival&) const = default;
};

HomeArrival HomeArrivalFor(GameMode mode);
// Opens the home scene as arriving from there.
void OpenHomeFromRun(const HomeArrival& arrival);
