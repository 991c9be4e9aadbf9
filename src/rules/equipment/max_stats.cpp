/*
 * Turns a built-in JSON table into MaxStat rows and finds the maximum for an item type, hero class
 * and stat. The text is parsed on the first request, and later lookups scan the same rows. The
 * JSON keys match the field names of MaxStat, so the two have to change together.
 */
#include "rules/equipment/max_stats.h"

#include "engine/reflect/json.h"
#include "foundation/util/string_utils.h"

namespace ItemUtils {

namespace {

// Six gear rows for each of the four hero classes, then four weapon rows for each.
constexpr char max_stats_json[] =
    R"([{"type":"gear","hero_class":0,"key":"hp","max":8820},{"type":"gear","hero_class":0,"key":"crit_chance","max":5},)"
    R"({"type":"gear","hero_class":0,"key":"max_bullet","max":150},{"type":"gear","hero_class":0,"key":"cd_reduce","max":5},)"
    R"({"type":"gear","hero_class":0,"key":"reload_reduce","max":5},{"type":"gear","hero_class":0,"key":"attack","max":1500},)"
    R"({"type":"gear","hero_class":1,"key":"hp","max":8820},{"type":"gear","hero_class":1,"key":"crit_chance","max":5},)"
    R"({"type":"gear","hero_class":1,"key":"max_bullet","max":5},{"type":"gear","hero_class":1,"key":"cd_reduce","max":5},)"
    R"({"type":"gear","hero_class":1,"key":"reload_reduce","max":5},{"type":"gear","hero_class":1,"key":"attack","max":1500},)"
    R"({"type":"gear","hero_class":2,"key":"hp","max":8820},{"type":"gear","hero_class":2,"key":"crit_chance","max":5},)"
    R"({"type":"gear","hero_class":2,"key":"max_bullet","max":5},{"type":"gear","hero_class":2,"key":"cd_reduce","max":5},)"
    R"({"type":"gear","hero_class":2,"key":"reload_reduce","max":5},{"type":"gear","hero_class":2,"key":"attack","max":1500},)"
    R"({"type":"gear","hero_class":3,"key":"hp","max":8820},{"type":"gear","hero_class":3,"key":"crit_chance","max":5},)"
    R"({"type":"gear","hero_class":3,"key":"max_bullet","max":5},{"type":"gear","hero_class":3,"key":"cd_reduce","max":5},)"
    R"({"type":"gear","hero_class":3,"key":"reload_reduce","max":5},{"type":"gear","hero_class":3,"key":"attack","max":1500},)"
    R"({"type":"weapon","hero_class":0,"key":"dps","max":2820},{"type":"weapon","hero_class":0,"key":"reload","max":5},)"
    R"({"type":"weapon","hero_class":0,"key":"rate","max":5},{"type":"weapon","hero_class":0,"key":"range","max":30},)"
    R"({"type":"weapon","hero_class":1,"key":"dps","max":2820},{"type":"weapon","hero_class":1,"key":"reload","max":3},)"
    R"({"type":"weapon","hero_class":1,"key":"rate","max":5},{"type":"weapon","hero_class":1,"key":"range","max":30},)"
    R"({"type":"weapon","hero_class":2,"key":"dps","max":2820},{"type":"weapon","hero_class":2,"key":"reload","max":3},)"
    R"({"type":"weapon","hero_class":2,"key":"rate","max":5},{"type":"weapon","hero_class":2,"key":"range","max":30},)"
    R"({"type":"weapon","hero_class":3,"key":"dps","max":2820},{"type":"weapon","hero_class":3,"key":"reload","max":3},)"
    R"({"type":"weapon","hero_class":3,"key":"rate","max":5},{"type":"weapon","hero_class":3,"key":"range","max":30}])";

}  // namespace

const std::vector<MaxStat>& GetMaxStats() {
    // A function-local static is initialised once, even when several threads arrive together, and
    // it lives until the program ends. Callers may therefore keep the returned reference.
    static const std::vector<MaxStat> _maxStats = FromJson<std::vector<MaxStat>>(max_stats_json);
    return _maxStats;
}

float GetMaxStat(const std::string& type, int heroClass, const std::string& key) {
    // Only the arguments are lowered, as the table is written in lower case. A row added with a
    // capital in its type or key would never match.
    const std::string wantedType = StringUtils::ToLower(type);
    const std::string wantedKey = StringUtils::ToLower(key);
    for (const MaxStat& row : GetMaxStats()) {
        // All three parts must agree, since limits differ between classes: "Gear", 0, "MAX_BULLET"
        // gives 150, while class 1 gives 5. The first match wins.
        if (row.type == wantedType && row.hero_class == heroClass && row.key == wantedKey) return row.max;
    }
    // No row has a maximum of 0, so 0 clearly means "not found". A caller that divides by the
    // result has to test for it first.
    return 0;
}

}  // namespace ItemUtils
