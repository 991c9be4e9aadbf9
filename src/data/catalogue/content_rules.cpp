/*
 * Checks the authored tables and throws a DatabaseError at the first gap it meets, so one run
 * reports one problem. Worlds are checked before configuration. Both checks read their tables
 * through RowsOf, which pairs each row with the place it was written, and nothing in the tables is
 * changed.
 */
#include "data/catalogue/content_rules.h"

#include <set>

#include "data/catalogue/worlds/db_world_config.h"
#include "data/config/db_game_config.h"
#include "data/enums/time_mode.h"

namespace {

// The cast is unchecked, so Row must be the type that the table called `name` holds. The pointers
// lead into `tables` and must not outlive it. An absent table gives an empty list: RequireWorlds
// then has nothing to object to, while RequireConfig fails on its first required name.
template <class Row>
std::vector<std::pair<const Row*, const std::string*>> RowsOf(const AuthoredTables& tables, std::string_view name) {
    std::vector<std::pair<const Row*, const std::string*>> rows;
    if (const auto found = tables.find(name); found != tables.end()) {
        for (const AuthoredRows::Entry& entry : found->second->Entries())
            rows.emplace_back(static_cast<const Row*>(entry.row.get()), &entry.place);
    }
    return rows;
}

void RequireWorlds(const AuthoredTables& tables) {
    for (const auto& [world, place] : RowsOf<DBWorldConfig>(tables, "DBWorldConfig")) {
        // The endless world is climbed, never cleared.
        if (world->type != "endless" && world->rewards.empty())
            throw DatabaseError(
                fmt::format("{}: world {} has no \"rewards\": clearing it would pay nothing", *place, world->index));
        // A world without a data record fails here too, and the test for it must come first
        // because the scale is read through it.
        if (!world->data || world->data->enemy_scale <= 0)
            throw DatabaseError(
                fmt::format("{}: world {} has no \"data.enemy_scale\" above 0: its enemies would have no strength",
                            *place, world->index));
    }
}

// A mission's length picks the curves by which its enemies grow, minute by minute.
std::vector<std::string> RequiredConfigRows() {
    std::vector<std::string> names = {"revive_ruby"};
    for (const TimeMode mode : EnumValues<TimeMode>()) {
        const std::string member = EnumName(mode);
        // Members that are not named by a number of minutes have no curves of their own. A member
        // called Minutes15 would ask for power_enemy_scale_time_15 and speed_enemy_scale_time_15,
        // so a new length added to the enumeration needs both rows.
        if (!member.starts_with("Minutes")) continue;
        const std::string minutes = member.substr(std::string_view("Minutes").size());
        names.push_back(fmt::format("power_enemy_scale_time_{}", minutes));
        names.push_back(fmt::format("speed_enemy_scale_time_{}", minutes));
    }
    return names;
}

void RequireConfig(const AuthoredTables& tables) {
    std::set<std::string, std::less<>> given;
    // A row with an empty value counts as missing. If a name occurs twice, one row with a value is
    // enough.
    for (const auto& entry : RowsOf<DBGameConfig>(tables, "DBGameConfig"))
        if (!entry.first->value.empty()) given.insert(entry.first->name);
    for (const std::string& name : RequiredConfigRows()) {
        if (!given.contains(name))
            throw DatabaseError(
                fmt::format("DBGameConfig: no row \"{}\" with a value, which the game cannot do without", name));
    }
}

}  // namespace

void RequireShippedContent(const AuthoredTables& tables) {
    RequireWorlds(tables);
    RequireConfig(tables);
}
