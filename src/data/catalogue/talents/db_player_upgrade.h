#pragma once

#include <string>

#include "engine/reflect/fields.h"

// A talent that the player has.
struct DBPlayerUpgrade {
    std::string uid;
    std::string playerUid;
    std::string upgrade_name;
    int level = 0;

    GV_FIELDS(uid, playerUid, upgrade_name, level);

    std::string getId() const { return uid; }
    // In the player's language.
    std::string GetDesc() const;
};
