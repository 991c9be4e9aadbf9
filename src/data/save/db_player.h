#pragma once

#include <string>

#include "engine/reflect/fields.h"

// The account. The table holds at most one.
struct DBPlayer {
    std::string uid;
    std::string username;
    std::string game_id;  // The public id that the profile shows.
    std::string email;
    std::string auth_id;
    std::string avatar;
    std::string device_id;
    std::string session_token;
    std::string config_set_name;
    std::string os_type;
    std::string country_code;
    int last_config = 0;
    int first_config = 0;
    std::string refer_code;   // The player's own.
    std::string referral_by;  // The one the player entered.

    GV_FIELDS(uid, username, game_id, email, auth_id, avatar, device_id, SecretColumn(session_token), config_set_name,
              os_type, country_code, last_config, first_config, refer_code, referral_by);

    std::string getId() const { return uid; }
};
