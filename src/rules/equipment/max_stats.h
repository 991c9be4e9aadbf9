#pragma once

#include <string>
#include <vector>

#include "engine/reflect/fields.h"

// The highest value that a stat bar of an item shows, by hero class: a bar is its stat over this.
struct MaxStat {
    std::string type;  // "gear" or "weapon"
    int hero_class = 0;
    std::string key;
    float max = 0;

    GV_FIELDS(type, hero_class, key, max);
};

namespace ItemUtils {

const std::vector<MaxStat>& GetMaxStats();
// Type and key in any case. 0 when no row matches.
float GetMaxStat(const std::string& type, int heroClass, const std::string& key);

}  // namespace ItemUtils
