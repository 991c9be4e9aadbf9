#pragma once

#include <string>
#include <vector>

#include "engine/reflect/ordered_map.h"

namespace DataUtils {

// The names in a stat table, in its order.
inline std::vector<std::string> GetKeys(const OrderedMap<std::string, float>& stats) {
    std::vector<std::string> names;
    for (const auto& [name, value] : stats) names.push_back(name);
    return names;
}

}  // namespace DataUtils
