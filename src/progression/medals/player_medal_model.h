#pragma once

#include <string>

#include "engine/reflect/fields.h"

// One medal that a player can wear, and whether it has been won.
struct PlayerMedalModel {
    int playerMedalId = 0;
    int medalId = 0;
    bool isUnlocked = false;
    std::string name;
    std::string name_code;  // its picture below "Images/Medals/"
    std::string desc;

    GV_FIELDS(playerMedalId, medalId, isUnlocked, name, name_code, desc);
};
