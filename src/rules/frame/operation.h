#pragma once

#include "data/rewards/base_response.h"
#include "engine/core/shared.h"

struct BaseRewardData;
struct DBGameData;

// What every operation of the rules engine ends with: its answer, and the saving and queueing that come before it.
namespace OfflineLogic {

// A refusal changes nothing. Without a reason the code is NONE, as for a claim already taken.
BaseResponse Refused(int errorCode = ErrorCode::NONE);
BaseResponse Done();

template <class Response = BaseRewardResponse>
Response DoneWith(decltype(Response::data) data) {
    Response response;
    static_cast<BaseResponse&>(response) = Done();
    response.data = std::move(data);
    return response;
}

// A refusal in the answer's own kind.
template <class Response>
Response RefusedAs(const BaseResponse& refusal) {
    Response response;
    static_cast<BaseResponse&>(response) = refusal;
    return response;
}

// After a grant: the saved game, then the pieces, stones and heroes that the grant created, whose storing also queues
// the upload of the saved game and of each of them.
void SaveGranted(const Shared<DBGameData>& gameData, const Shared<BaseRewardData>& reward);
// After a change without a grant.
void SaveChanged(const Shared<DBGameData>& gameData);

}  // namespace OfflineLogic
