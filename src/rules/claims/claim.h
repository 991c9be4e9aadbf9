#pragma once

#include <functional>
#include <string>

#include "data/save/game_data.h"
#include "foundation/events/event_params.h"
#include "rules/frame/operation.h"
#include "rules/grant/reward_grant.h"

struct OfferData;

// The one shape of a claim: refuse without a change when it is not open, build the bundle, mark it, grant it, save,
// queue and answer. Each claim is a row of this record.
namespace OfflineLogic {

struct ClaimSpec {
    std::string location;
    EventParams customData;
    std::function<bool()> isTaken;  // a claim already taken, or without its row, answers (0, 0)
    std::function<Shared<OfferData>()> bundle;
    std::function<void()> markBefore;  // before the grant
    std::function<void()> markAfter;   // after it, with the reward given
};

template <class Response = BaseRewardResponse>
Response RunClaim(const ClaimSpec& spec) {
    if (spec.isTaken && spec.isTaken()) return RefusedAs<Response>(Refused());
    const auto gameData = DBHelper::GetGameData();
    const Shared<OfferData> bundle = spec.bundle ? spec.bundle() : nullptr;
    if (spec.markBefore) spec.markBefore();
    const auto reward = GetReward(bundle, gameData, spec.location, spec.customData);
    if (spec.markAfter) spec.markAfter();
    SaveGranted(gameData, reward);
    return DoneWith<Response>(reward);
}

}  // namespace OfflineLogic
