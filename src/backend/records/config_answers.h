#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/config/db_config_version.h"
#include "data/rewards/base_response.h"
#include "data/store/table.h"

// The backend's answers about time and the configuration tables.

struct ServerTime {
    std::string timestamp;  // milliseconds since 1970 UTC, as decimal text

    GV_FIELDS(timestamp);
};
// Its data is there even when the answer has none.
struct RequestServerTimeResponse : BaseResponse {
    Shared<ServerTime> data = MakeShared<ServerTime>();

    GV_FIELDS_AFTER(BaseResponse, data);
};

// The tables that changed, under their synced names (data/store/synced_tables.h), each with its rows. A table that
// the answer leaves out is not here at all, which is not the same as one that is here with no rows.
struct UpdateData {
    std::vector<DBConfigVersion> versions;
    std::map<std::string, AnyRows, std::less<>> tables;
};
struct UpdateVersionResponse : BaseResponse {
    Shared<UpdateData> data;
};

struct RequestVersionResponse : BaseResponse {
    std::vector<DBConfigVersion> data;

    GV_FIELDS_AFTER(BaseResponse, data);
};
