#pragma once

#include <string>

#include "engine/reflect/fields.h"

// A gift code that the player has entered.
struct DBPlayerGiftCode {
    std::string uid;
    std::string playerUid;
    std::string name_code;
    bool is_receive = false;

    GV_FIELDS(uid, playerUid, name_code, is_receive);

    std::string getId() const { return name_code; }
};
