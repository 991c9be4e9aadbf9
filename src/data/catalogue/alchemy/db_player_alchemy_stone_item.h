#pragma once

#include <string>

#include "engine/reflect/fields.h"

// A stone that the player owns.
struct DBPlayerAlchemyStoneItem {
    std::string uid;
    std::string playerUid;
    int rarity = 0;
    int onNew = 0;  // above 0: not looked at yet
    std::string e_name_code;

    GV_FIELDS(uid, playerUid, rarity, onNew, e_name_code);

    std::string getId() const { return uid; }
};
