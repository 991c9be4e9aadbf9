#pragma once

#include <filesystem>

// Puts the real machine behind the platform services: the data folder, the network, the browser, the clipboard and
// the device's facts. Without this call each is a stand-in that touches nothing of the user's.
// `serverIsLocal` says that the backend runs in this process, so that the game is online with no network at all.
void UseDesktopPlatform(const std::filesystem::path& dataFolder, bool serverIsLocal);
