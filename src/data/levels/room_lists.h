#pragma once

#include <string>
#include <vector>

#include "data/catalogue/worlds/room_model.h"

// The holders in which the level tools keep missions between editing sessions. The run never reads them.

// One level file in an editor's list.
struct RoomInfo {
    Shared<RoomModel> _RoomModel;
    std::string _FileName;
    std::string _FilePath;

    RoomInfo(const RoomModel& room, std::string fileName, std::string filePath)
        : _RoomModel(room.Clone()), _FileName(std::move(fileName)), _FilePath(std::move(filePath)) {}
};

struct RoomList {
    std::vector<RoomInfo> _ListRoomModel;
};

struct JsonRoomModel {
    std::vector<Shared<RoomModel>> _RoomModels;
};

// The rooms of one act, by the part of the act they may be drawn for.
struct JsonActInfo {
    JsonRoomModel StartBucket;
    JsonRoomModel ABucket;
    JsonRoomModel BBucket;
    JsonRoomModel CBucket;
    JsonRoomModel ChessBucket;
    JsonRoomModel BossBucket;
    JsonRoomModel AngelBucket;

    // Copies of every room but the starting ones, bucket by bucket.
    std::vector<Shared<RoomModel>> GetAllRoom() const {
        std::vector<Shared<RoomModel>> rooms;
        for (const JsonRoomModel* bucket : {&ABucket, &BBucket, &CBucket, &ChessBucket, &BossBucket, &AngelBucket})
            for (const Shared<RoomModel>& room : bucket->_RoomModels) rooms.push_back(room->Clone());
        return rooms;
    }
};
