#pragma once

#include "data/catalogue/worlds/db_room.h"
#include "data/enums/game_mode.h"

struct DBEvent;
struct RoomModel;

namespace DBHelper {

// Both in level order.
std::vector<Shared<DBRoom>> GetListRoomForWorld(int worldId);
std::vector<Shared<DBRoom>> GetListRoomEndless();
Shared<DBRoom> GetDBRoom(int worldId, int roomId);

// Adds a difficulty's increments to the cached rooms of the event's world, for every reader, until they are reset
// with the same difficulty. A difficulty that the event lacks adds nothing.
std::vector<Shared<DBRoom>> GetListRoomForEventWorld(const DBEvent& event, EventDifficult difficulty);
std::vector<Shared<DBRoom>> ResetListRoomForEventWorld(const DBEvent& event, EventDifficult difficulty);

// A blank level record of the room's world.
Shared<RoomModel> CreateFromDBRoom(const DBRoom& room);

}  // namespace DBHelper
