#pragma once

#include <string>

#include "engine/core/shared.h"

struct DBGameData;

// Makes the player who plays on this device before, or without, the backend.
namespace OfflineMgr {

// Forgets every player's data and the backend token, then stores a new account, save and first hero under the id (a
// new one when empty) and queues the uploads that create the player on the backend. Answers the new save.
Shared<DBGameData> InitData(std::string playerId = {});

}  // namespace OfflineMgr
