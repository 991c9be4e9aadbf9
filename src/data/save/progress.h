#pragma once

#include "data/save/db_user_property.h"
#include "data/save/game_data.h"

namespace DBHelper {

// The current player's progress record. Throws while there is no player.
inline DBUserProperty& Progress() {
    return *GetGameData()->data;
}
// Schedules the write of the current save row.
inline void SaveProgress() {
    SaveGameData(GetGameData());
}

}  // namespace DBHelper
