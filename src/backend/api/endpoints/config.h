#pragma once

#include <string>
#include <vector>

#include "backend/api/api_service.h"
#include "backend/records/config_answers.h"

// The configuration tables.
namespace APIService {

// Asks for the tables whose versions differ from the device's: one query field per version row, named after its table
// with "_version" after it, in the list's order.
void UpdateVersion(const std::vector<DBConfigVersion>& localVersions, const std::string& config_set_name,
                   Callback<UpdateVersionResponse> callback);
void RequestVersion(const std::string& config_set_name, Callback<RequestVersionResponse> callback);

}  // namespace APIService
