#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "backend/api/api_service.h"
#include "backend/records/config_answers.h"

// The configuration-table sync: the device sends the version of each synced table, and the backend answers with the
// tables that changed, which replace the device's. Versions are recorded only once every table of an answer is stored,
// so an interrupted sync is repeated whole.
namespace APIHelper {

// The configuration set asked for: "main" until the first sync, or the remote configuration, sets it.
std::string& CONFIG_SET_NAME();

// True once the backend answered with success and its tables were stored.
void CheckUpdateGameConfig(Action<bool> onFinish = {});
// Records the version that `listConfigs` gives for each of `keys`; other names are left alone.
void UpdateNewVersion(const std::vector<DBConfigVersion>& listConfigs, std::span<const std::string_view> keys);
// True while no table has a version.
bool IsNeedUpdateVersion();
// Every table arrives with the sync, so none is left for later.
inline void UpdateLowPriorityConfig() {}
void RequestVersion(APIService::Callback<RequestVersionResponse> callback);

}  // namespace APIHelper
