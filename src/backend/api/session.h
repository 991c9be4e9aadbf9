#pragma once

#include <string>

#include "data/config/game_player_prefs.h"

namespace APIHelper {

// The session token, empty before the player's first sign-in.
// TODO(backend): keep it in memory once loaded, beside SetPlayerToken and ClearPlayerToken.
inline std::string GetPlayerToken() {
    return GamePlayerPrefs::GetString(GamePlayerPrefs::PREF_GAME_PLAYER_TOKEN);
}

}  // namespace APIHelper
