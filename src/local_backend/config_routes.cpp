#include <cstdlib>

#include "backend/api/endpoint_table.h"
#include "backend/records/config_answers.h"
#include "data/store/synced_tables.h"
#include "engine/reflect/json.h"
#include "local_backend/backend_call.h"
#include "local_backend/shipped_tables.h"

using namespace BackendReply;

namespace {

// The device's versions arrive as "<table>_version" fields; a table it does not name is one it lacks.
BackendAnswer UpdateVersion(BackendContext& context, const BackendCall& call) {
    std::map<std::string, int, std::less<>> held;
    for (const SyncedTable& synced : kSyncedTables) {
        const std::string version = call.Query(std::string(synced.name) + "_version");
        if (!version.empty()) held.emplace(synced.name, std::atoi(version.c_str()));
    }
    UpdateVersionResponse answer;
    answer.data = context.tables.ChangedSince(held);
    return Done(answer);
}

// Loopback has no country, so the machine's own region stands for the player's: "pt_BR.UTF-8" gives "BR".
std::string MachineCountry() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (!value || !*value) continue;
        const std::string_view locale(value);
        const size_t start = locale.find('_');
        if (start == std::string_view::npos || locale.size() < start + 3) return "";
        return std::string(locale.substr(start + 1, 2));
    }
    return "";
}

BackendAnswer Country(BackendContext&, const BackendCall&) {
    return Json::Object({{"countryCode", MachineCountry()}}).Dump();
}

constexpr BackendRoute kRoutes[] = {
    {APIService::API_UPDATE_VERSION, UpdateVersion},
    {kCountryLookup, Country},
};

}  // namespace

std::span<const BackendRoute> ConfigRoutes() {
    return kRoutes;
}
