#pragma once

#include <string>

#include "engine/reflect/fields.h"
#include "engine/reflect/ordered_map.h"

// A skill that a hero fires with a button.
struct DBHeroSkill {
    int id = 0;
    std::string name;
    std::string name_code;  // a HeroSkill::NameCode name
    float cool_down = 0;
    float charge = 0;
    int version = 0;
    int hero_ref_id = 0;  // the owner's heroId
    bool require_joystick = false;
    bool require_aim = false;
    std::string desc;
    OrderedMap<std::string, float> data;

    GV_FIELDS(id, name, name_code, cool_down, charge, version, hero_ref_id, require_joystick, require_aim, desc, data);

    std::string getId() const { return std::to_string(id); }
    // Writes `data` to the debug log.
    void PrintData() const;
};
