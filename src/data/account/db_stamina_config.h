#pragma once

#include <string>

#include <fmt/core.h>

#include "engine/reflect/fields.h"

// A stamina pack.
struct DBStaminaConfig {
    int id = 0;
    int version = 0;
    int staminaId = 0;
    int type = 0;
    int value = 0;           // the stamina it gives
    std::string price_unit;  // "ruby", "ad" or "usd"
    int price = 0;
    int count = 0;  // purchases in a time frame, for units other than "ruby" and "ad"
    std::string iap_id;

    GV_FIELDS(id, version, staminaId, type, value, price_unit, price, count, iap_id);

    std::string getId() const { return std::to_string(staminaId); }
};

// How often the player bought one pack in one time frame.
struct DBPlayerStamina {
    std::string uid;
    std::string playerUid;
    int staminaId = 0;
    std::string time_frame;
    int count = 0;

    GV_FIELDS(uid, playerUid, staminaId, time_frame, count);

    std::string getId() const { return fmt::format("{}_{}", staminaId, time_frame); }
};
