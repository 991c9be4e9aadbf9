#pragma once

#include <string>

#include "engine/core/shared.h"
#include "engine/reflect/fields.h"
#include "engine/reflect/ordered_map.h"

// Who sees a notice, and how it looks.
struct HomeNoticeData {
    int level_min = 0;
    int level_max = 0;    // included
    std::string segment;  // "all", or a player segment's name
    int show_time = 0;
    std::string img;
    std::string action_name;  // the term of the button's text
    std::string note;
    bool check = false;    // never shown again once its button was tapped
    std::string platform;  // empty or "all" for every one
    int custom_bg = 0;     // not 0: hides the default background

    GV_FIELDS(level_min, level_max, segment, show_time, img, action_name, note, check, platform, custom_bg);
};

// A notice offered on the home screen.
struct DBHomeNotice {
    int id = 0;
    int notice_id = 0;
    int version = 0;
    std::string exclude_level;
    std::string action_type;  // "url" or "go_to"
    std::string action;
    OrderedMap<std::string, std::string> title;  // by language code
    OrderedMap<std::string, std::string> desc;
    Shared<HomeNoticeData> data;

    GV_FIELDS(id, notice_id, version, exclude_level, action_type, action, title, desc, data);

    std::string getId() const { return std::to_string(notice_id); }
    // In the player's language; empty when the notice lacks it.
    std::string getTitle() const;
    std::string getDesc() const;
};
