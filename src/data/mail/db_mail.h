#pragma once

#include <string>

#include "data/rewards/offer_data.h"
#include "engine/core/shared.h"
#include "engine/reflect/fields.h"
#include "engine/time/date_time.h"

// A mail's action button.
struct MailData {
    std::string action_type;  // "url" opens `action` as a web address, "go_to" goes to that place in the game
    std::string action;
    std::string action_name;
    std::string action_color;
    int config_min = 0;
    int config_first = 0;
    int config_max = 0;
    int level_min = 0;
    int level_max = 0;
    std::string platform;

    GV_FIELDS(action_type, action, action_name, action_color, config_min, config_first, config_max, level_min,
              level_max, platform);
};

// A mail from the backend.
struct DBMail {
    int id = 0;
    int email_type = 0;  // 1 carries a gift, 2 invites to refer friends, anything else is a plain message
    std::string title;
    std::string content;
    std::string send_by;
    std::string gacha;
    DateTime expire_time;  // UTC
    DateTime createdAt;
    DateTime updatedAt;
    int receiver_type = 0;
    std::string receiver_id;
    int is_read = 0;
    int is_claimed = 0;
    std::string user_send_fullname;
    std::string tracking_location;
    Shared<OfferData> gift;
    Shared<MailData> data;

    GV_FIELDS(id, email_type, title, content, send_by, gacha, expire_time, createdAt, updatedAt, receiver_type,
              receiver_id, is_read, is_claimed, user_send_fullname, tracking_location, gift, data);

    std::string getId() const { return std::to_string(id); }
};
