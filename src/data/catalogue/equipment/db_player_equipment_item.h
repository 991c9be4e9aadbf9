#pragma once

#include <string>

#include "engine/reflect/fields.h"

// An item that the player owns.
struct DBPlayerEquipmentItem {
    std::string uid;
    std::string playerUid;
    int level = 0;
    int rarity = 0;
    int onNew = 0;  // above 0: not looked at yet
    std::string e_name_code;

    GV_FIELDS(uid, playerUid, level, rarity, onNew, e_name_code);

    std::string getId() const { return uid; }
    bool IsMergeMaterial() const;
};
