#pragma once

#include "engine/core/shared.h"
#include "foundation/events/event_params.h"

struct DBGameData;
struct DBPlayer;

// The player's standing properties in the game's log (foundation/log/tk_game_log.h).
namespace TKGameLog {

// All the standing properties, and the user's id. None stands for the current account or save.
void SetFirebaseUserProperty(Shared<DBPlayer> player, Shared<DBGameData> gameData);
void SetFirebaseUserProperty_UserSegment(const DBGameData& gameData);
EventParams GetUserData(const Shared<DBPlayer>& player, const Shared<DBGameData>& gameData);

}  // namespace TKGameLog
