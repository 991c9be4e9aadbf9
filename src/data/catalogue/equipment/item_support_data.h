#pragma once

#include <string>

#include "engine/reflect/enum.h"

GV_ENUM(SupportDataDisplayType, Normal, Better, Worse);

// One stat row of an item screen.
struct ItemSupportData {
    std::string key;
    float value = 0;
    std::string type;
    int hero_class = 0;
    SupportDataDisplayType displayType = SupportDataDisplayType::Normal;
};
