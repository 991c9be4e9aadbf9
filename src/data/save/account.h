#pragma once

#include "data/save/db_player.h"
#include "engine/core/shared.h"

namespace DBHelper {

// Empty before there is a player. Copy it to keep it across a change of player.
const std::string& GetPlayerId();
// The account with that id. None when there is none or it cannot be read.
Shared<DBPlayer> GetPlayer();
// Makes it the only account, at once.
void SavePlayer(const Shared<DBPlayer>& player);

}  // namespace DBHelper
