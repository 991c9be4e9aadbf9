/*
 * Looks up the levels of a world and adjusts them for events. The lookups hand out shared rows, so
 * the event functions, which add increments and take them away again, change what other holders of
 * those rows see.
 */
#include "data/catalogue/worlds/rooms.h"

#include <algorithm>

#include "data/catalogue/catalogue_query.h"
#include "data/catalogue/worlds/db_event.h"
#include "data/catalogue/worlds/room_model.h"

namespace {

constexpr int kEndlessWorld = 1000;

// A difficulty past the end of the list gives 0: with two increments, difficulty value 2 adds
// nothing.
float IncrementAt(const std::vector<float>& increments, EventDifficult difficulty) {
    const auto index = static_cast<size_t>(difficulty);
    return index < increments.size() ? increments[index] : 0;
}

std::vector<Shared<DBRoom>> ShiftEventRooms(const DBEvent& event, EventDifficult difficulty, float direction) {
    auto rooms = Catalogue::AllWith(&DBRoom::worldId, event.worldId);
    if (!event.data) return rooms;
    for (const auto& room : rooms) {
        // The change adds up over calls. With ehpi 0.5 and an increment of 0.2, one call gives 0.7
        // and a second 0.9, so each add needs its own reset.
        room->ehpi += direction * IncrementAt(event.data->ehpi, difficulty);
        room->edmgi += direction * IncrementAt(event.data->edmgi, difficulty);
    }
    return rooms;
}

}  // namespace

namespace DBHelper {

std::vector<Shared<DBRoom>> GetListRoomForWorld(int worldId) {
    auto rooms = Catalogue::AllWith(&DBRoom::worldId, worldId);
    std::ranges::sort(rooms, {}, &DBRoom::room_number);
    return rooms;
}

std::vector<Shared<DBRoom>> GetListRoomEndless() {
    return GetListRoomForWorld(kEndlessWorld);
}

Shared<DBRoom> GetDBRoom(int worldId, int roomId) {
    return GetFirstWhere<DBRoom>(
        [&](const DBRoom& room) { return room.worldId == worldId && room.room_number == roomId; });
}

std::vector<Shared<DBRoom>> GetListRoomForEventWorld(const DBEvent& event, EventDifficult difficulty) {
    return ShiftEventRooms(event, difficulty, 1);
}

std::vector<Shared<DBRoom>> ResetListRoomForEventWorld(const DBEvent& event, EventDifficult difficulty) {
    return ShiftEventRooms(event, difficulty, -1);
}

// Just the world is taken from the row; the other fields keep RoomModel's defaults.
Shared<RoomModel> CreateFromDBRoom(const DBRoom& room) {
    return ShareCopy(RoomModel{.m_WorldID = room.worldId});
}

}  // namespace DBHelper
