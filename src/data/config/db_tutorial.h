#pragma once

#include <string>

#include "engine/core/shared.h"
#include "engine/reflect/fields.h"
#include "engine/reflect/ordered_map.h"

struct TutorialData {
    int action_only = 0;  // Above 0, the feature-unlock popup goes straight to the steps.

    GV_FIELDS(action_only);
};

// One scripted tutorial.
struct DBTutorial {
    int id = 0;
    int version = 0;
    int tutorialId = 0;
    std::string name_code;
    std::string trigger;
    Shared<TutorialData> data;

    GV_FIELDS(id, version, tutorialId, name_code, trigger, data);

    std::string getId() const { return std::to_string(id); }
};

// The options of a step. Its switches are on above 0.
struct DBTutorialActionData {
    float time_wait = 0;
    std::string position;  // Where the arrow shows.
    int show_text = 0;
    int btn_con = 0;  // The continue button shows.
    int force = 0;    // The step cannot be skipped.
    std::string shop_scroll_to;
    int repeat_action = 0;
    std::string special_tag;
    std::string daily_event_scroll_to;

    GV_FIELDS(time_wait, position, show_text, btn_con, force, shop_scroll_to, repeat_action, special_tag,
              daily_event_scroll_to);
};

// One step of a tutorial. Steps run in ascending id.
struct DBTutorialAction {
    int id = 0;
    int version = 0;
    int tutorialId = 0;
    std::string scene;
    std::string action;
    std::string target_name;
    OrderedMap<std::string, std::string> languages;
    Shared<DBTutorialActionData> data;

    GV_FIELDS(id, version, tutorialId, scene, action, target_name, languages, ColumnName(data, "db_tadata"));

    std::string getId() const { return std::to_string(id); }
};
