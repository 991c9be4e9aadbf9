#pragma once

#include <string>

#include "data/rewards/error_code.h"
#include "data/rewards/reward_type.h"
#include "engine/core/shared.h"
#include "engine/reflect/fields.h"

struct BaseRewardData;

// The envelope of every answer, whether the backend or the device's own rules gave it.
struct BaseResponse {
    int success = 0;  // 1 when done
    int error_code = ErrorCode::NONE;
    std::string requestPath;
    float requestTime = 0;
    // How much the player is short of, for the top-up popups.
    int gold_need = 0;
    int ruby_need = 0;
    RewardType resourceType = RewardType::gold;
    int resourceNeed = 0;

    GV_FIELDS(success, error_code, requestPath, requestTime, gold_need, ruby_need, resourceType, resourceNeed);
};

// An answer with a payload. An answer without "data" leaves it absent.
template <class Data>
struct DataResponse : BaseResponse {
    Shared<Data> data;

    GV_FIELDS_AFTER(BaseResponse, data);
};

// The answer to a claim. A refusal has no data.
struct BaseRewardResponse : BaseResponse {
    Shared<BaseRewardData> data;
};
