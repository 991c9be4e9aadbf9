/*
 * Builds the two configuration requests, both of which name the configuration set in the query.
 */
#include "backend/api/endpoints/config.h"

#include "backend/api/endpoint_table.h"

namespace APIService {

void UpdateVersion(const std::vector<DBConfigVersion>& localVersions, const std::string& config_set_name,
                   Callback<UpdateVersionResponse> callback) {
    WebForm query = WebForm().Add("config_set_name", config_set_name);
    // A row named "hero" at version 12 adds the field hero_version with 12. With no local rows the
    // query carries just the set's name.
    for (const DBConfigVersion& row : localVersions) query.Add(row.name + "_version", row.version);
    Send(API_UPDATE_VERSION, {.query = std::move(query)}, std::move(callback));
}

void RequestVersion(const std::string& config_set_name, Callback<RequestVersionResponse> callback) {
    Send(API_REQUEST_VERSION, {.query = WebForm().Add("config_set_name", config_set_name)}, std::move(callback));
}

}  // namespace APIService
