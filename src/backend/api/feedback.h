#pragma once

#include <string>

#include "backend/api/player_token.h"
#include "data/rewards/base_response.h"
#include "engine/core/callback.h"
#include "engine/reflect/fields.h"

// What the feedback form sends along with the player's text.
struct FeedbackData {
    std::string segment;
    int level = 0;
    // The configuration version.
    std::string version_code;
    std::string platform;
    std::string app_version;

    GV_FIELDS(segment, level, version_code, platform, app_version);
};

namespace APIHelper {

using FeedbackAnswer = Action<bool, int, Shared<BaseResponse>>;

// Posts the player's text to the backend and answers with (success, error code, record). Without a player token it
// sends nothing and never answers.
// TODO(backend): post it to the feedback endpoint; until then every request fails as one that got no answer.
inline void SendFeedback(std::string /*content*/, FeedbackData /*data*/, FeedbackAnswer callback) {
    if (GetPlayerToken().empty()) return;
    CallIfSet(callback, false, ErrorCode::NO_ANSWER, Shared<BaseResponse>());
}

}  // namespace APIHelper
