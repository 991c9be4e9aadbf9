#pragma once

#include <string>

// The session token that the backend issued to this player: opaque text whose first "|"-separated piece is the
// player's id. It is kept in memory once read, and protected at rest in the preferences.
namespace APIHelper {

// Empty when the player has not signed in.
std::string GetPlayerToken();
// Also keeps the player's id.
void SetPlayerToken(const std::string& token);
// The same, on disk before it returns: false when the disk refused it, which then still holds the old one or none.
bool KeepPlayerToken(const std::string& token);
void ClearPlayerToken();
// Whether a token is in memory: false at start until something has read or set it.
bool IsLoggedIn();

}  // namespace APIHelper
