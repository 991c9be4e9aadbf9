#pragma once

#include <string>

#include "data/rewards/error_code.h"
#include "data/rewards/offer_data.h"
#include "engine/core/callback.h"

// The backend's answer to a gift code: the reward that the code gives.
struct GiftCodeData {
    Shared<OfferData> reward;
};

// The requests that the backend answers directly, each through a callback of (success, error code, answer).
namespace APIService {

// TODO(backend): ask the backend; until then nobody answers.
inline void V2_GetGiftCode(const std::string& /*token*/, const std::string& /*code*/,
                           Action<bool, int, Shared<GiftCodeData>> callback) {
    CallIfSet(callback, false, ErrorCode::NO_ANSWER, nullptr);
}
// TODO(backend): ask the backend to accept the name; until then nobody answers.
inline void V2_CheckName(const std::string& /*token*/, const std::string& /*name*/, Action<bool, int> callback) {
    CallIfSet(callback, false, ErrorCode::NO_ANSWER);
}

}  // namespace APIService
