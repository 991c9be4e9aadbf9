#pragma once

#include <string_view>

#include "platform/data_folder.h"

// Puts the real machine behind the platform services: the data folder, the network, the browser, the clipboard and
// the device's facts. Without this call each is a stand-in that touches nothing of the user's.
// `serverIsLocal` says that the backend runs in this process, so that the game is online with no network at all.
void UseDesktopPlatform(const DataFolder::Layout& folders, bool serverIsLocal);

// Tells the player why the game cannot go on: on standard error, and in a message box as well when the game was
// started without a terminal, as from the desktop's menu.
void ShowFatalError(std::string_view reason);
