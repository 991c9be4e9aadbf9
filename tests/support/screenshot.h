#pragma once

#include <cstdlib>

#include "engine/render/window.h"

// Draws the test's scene off screen. With GORVASK_SCREENSHOTS set to a folder it also saves the picture there as
// NAME.png, for someone to look at.
inline Bitmap Screenshot(std::string_view name) {
    Bitmap picture = CaptureScreen();
    if (const char* folder = std::getenv("GORVASK_SCREENSHOTS")) {
        std::filesystem::create_directories(folder);
        picture.SavePng(std::filesystem::path(folder) / (std::string(name) + ".png"));
    }
    return picture;
}
