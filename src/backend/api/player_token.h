#pragma once

#include <string>

#include "data/config/game_player_prefs.h"

namespace APIHelper {

// The backend's token for this player; empty until the player has been created there.
inline std::string GetPlayerToken() {
    return GamePlayerPrefs::GetString(GamePlayerPrefs::PREF_GAME_PLAYER_TOKEN);
}
// The player has signed in: a token is stored.
inline bool IsLoggedIn() {
    return !GetPlayerToken().empty();
}
inline void ClearPlayerToken() {
    GamePlayerPrefs::DeleteKey(GamePlayerPrefs::PREF_GAME_PLAYER_TOKEN);
}

}  // namespace APIHelper
