/*
 * Brings the device's configuration tables up to the backend's versions. CheckUpdateGameConfig
 * picks the configuration set, sends the version of each table the device knows, and stores the
 * tables that come back in a fixed order, followed by their versions. The set's name is shared
 * state that the device sign-in and RequestVersion read too.
 */
#include "backend/helper/config_sync.h"

#include "backend/api/endpoints/config.h"
#include "data/store/db_service.h"
#include "data/store/synced_tables.h"
#include "data/store/tables.h"
#include "engine/core/log.h"
#include "engine/core/services.h"
#include "foundation/remote_config/my_firebase.h"

namespace APIHelper {

namespace {

// The order in which an answer's tables are stored.
constexpr std::string_view kStoreOrder[] = {"hero",
                                            "weapon",
                                            "common",
                                            "stamina",
                                            "world",
                                            "gacha_box",
                                            "achievement",
                                            "enemy",
                                            "enemy_weapon",
                                            "perk",
                                            "equipment",
                                            "equipment_stat",
                                            "equipment_upgrade",
                                            "level_ingame",
                                            "alchemy_stone",
                                            "endless_reward",
                                            "challenge_mode",
                                            "upgrade",
                                            "upgrade_price",
                                            "hero_upgrade",
                                            "shop_item",
                                            "player_level",
                                            "bp_seasons",
                                            "bp_rewards",
                                            "daily_reward",
                                            "season_event_configs",
                                            "season_event_quest",
                                            "season_event_daily_quest",
                                            "season_event_item",
                                            "season_event_checkin",
                                            "season_event_shop_item",
                                            "daily_quest",
                                            "weekly_quest",
                                            "game_achievement",
                                            "growth_fund",
                                            "ad_rewards",
                                            "ad_rewards_big",
                                            "referral_rewards",
                                            "tutorial",
                                            "tutorial_action",
                                            "offer_trial",
                                            "challenge_period",
                                            "challenge_period_reward",
                                            "mini_event_configs",
                                            "mini_event_daily_quest",
                                            "mini_event_reward",
                                            "mini_event_monopoly_spin",
                                            "mini_event_whackamole_hole"};
// Catches a table added to one list and forgotten in the other, but compares only the counts. The
// names have to agree as well, because Synced looks each one up.
static_assert(std::size(kStoreOrder) == std::size(kSyncedTables));

// The name "main" holds until CheckUpdateGameConfig has put the remote value in its place.
struct ConfigSet {
    std::string name = "main";
};

std::vector<std::string_view> SyncedNames() {
    std::vector<std::string_view> names;
    for (const SyncedTable& synced : kSyncedTables) names.push_back(synced.name);
    return names;
}

// The name must be in kSyncedTables: the search result is dereferenced without a test for the end.
const SyncedTable& Synced(std::string_view name) {
    return *std::ranges::find(kSyncedTables, name, &SyncedTable::name);
}

// The device's versions, then a 0 for each synced table that has none.
std::vector<DBConfigVersion> LocalVersions() {
    std::vector<DBConfigVersion> versions;
    try {
        for (const Shared<DBConfigVersion>& row : DBService::getInstance().GetConfigVersions())
            versions.push_back(*row);
    } catch (const DatabaseError& error) {
        // If the read fails the list is still empty, so the loop below reports each synced table
        // as version 0, just as on a device that has none.
        Log::Warning("The table versions cannot be read: {}", error.what());
    }
    for (const SyncedTable& synced : kSyncedTables) {
        // With only "hero" stored at version 3, the result is hero 3 and 0 for each other synced
        // table. Stored rows whose name is not synced are sent as well.
        if (std::ranges::find(versions, synced.name, &DBConfigVersion::name) == versions.end()) {
            versions.emplace_back(std::string(synced.name), 0);
        }
    }
    return versions;
}

// False when a table could not be written; the versions are then left as they were.
bool StoreTables(const UpdateData& update) {
    try {
        // Walks the fixed list rather than the answer's map, so the storing order does not depend
        // on the answer. A table missing from the answer is skipped, and one whose name is not in
        // the list is ignored.
        for (const std::string_view name : kStoreOrder) {
            const auto rows = update.tables.find(name);
            if (rows != update.tables.end())
                DBHelper::AnyTable::SaveConfigs(FindTable(Synced(name).table), rows->second);
        }
        // Must come after the tables. Were the versions written first, a table that then failed
        // would count as current and the next check would not ask for it; this way the old version
        // is sent again.
        UpdateNewVersion(update.versions, SyncedNames());
    } catch (const DatabaseError& error) {
        Log::Warning("The configuration tables cannot be stored: {}", error.what());
        return false;
    }
    return true;
}

}  // namespace

// Returns a reference to the shared name, so an assignment through it changes what later requests
// send.
std::string& CONFIG_SET_NAME() {
    return Services::Get<ConfigSet>().name;
}

void CheckUpdateGameConfig(Action<bool> onFinish) {
    // Set before the request is built, since the same name goes out with the versions.
    CONFIG_SET_NAME() = MyFirebase::GetConfigSetName();
    APIService::UpdateVersion(LocalVersions(), CONFIG_SET_NAME(),
                              [onFinish](bool success, int, const Shared<UpdateVersionResponse>& answer) {
                                  // An answer without data counts as success with nothing to
                                  // store. With data, onFinish gets true only if the tables and
                                  // versions were written.
                                  if (success && answer->data) success = StoreTables(*answer->data);
                                  CallIfSet(onFinish, success);
                              });
}

// Writes the versions of the tables named in `keys` and leaves other rows alone. A key that
// `listConfigs` lacks is skipped, so its stored version stays.
void UpdateNewVersion(const std::vector<DBConfigVersion>& listConfigs, std::span<const std::string_view> keys) {
    DBService& db = DBService::getInstance();
    const Rows<DBConfigVersion> stored = db.GetConfigVersions();
    for (const std::string_view name : keys) {
        const auto given = std::ranges::find(listConfigs, name, &DBConfigVersion::name);
        if (given == listConfigs.end()) continue;
        const auto kept = std::ranges::find_if(stored, [name](const auto& row) { return row->name == name; });
        // Reuses the stored row when there is one, so that its other fields are kept: a stored
        // "hero" at 3 and a given one at 5 end as the stored row with version 5. Otherwise the row
        // is a copy of the given one.
        auto row = kept != stored.end() ? *kept : MakeShared<DBConfigVersion>(*given);
        row->version = given->version;
        row->config_set_name = given->config_set_name;
        db.AddNewItem(row);
    }
}

// True only while no version row is stored at all, which means no configuration has been recorded
// yet. Outdated versions do not make it true; CheckUpdateGameConfig finds those by asking the
// backend.
bool IsNeedUpdateVersion() {
    return DBService::getInstance().GetConfigVersions().empty();
}

void RequestVersion(APIService::Callback<RequestVersionResponse> callback) {
    APIService::RequestVersion(CONFIG_SET_NAME(), std::move(callback));
}

}  // namespace APIHelper
