#pragma once

#include "engine/core/shared.h"

struct BaseRewardResponse;
struct OfferData;
struct RoomModel;

// The result screen at the end of a run, won or lost.
// TODO(run): the screen itself.
class UIMissionComplete {
public:
    static void Show(bool /*isWin*/, float /*timeSurvived*/, int /*killCount*/, int /*goldCount*/, int /*currentRound*/,
                     const Shared<RoomModel>& /*mission*/, const Shared<BaseRewardResponse>& /*response*/,
                     const Shared<OfferData>& /*reward*/) {}
};
