#pragma once

#include <string_view>

#include "engine/core/shared.h"
#include "foundation/events/event_params.h"

struct BaseRewardData;
struct DBGameData;
struct OfferData;

namespace OfflineLogic {

// The only routine that gives the player anything. Applies every kind of the bundle to the saved game, makes the new
// pieces, stones and heroes, turns what is already owned into shards or skin buttons, levels the account up, and
// reports each change at `location`. None for an absent bundle.
//
// It does not save: the caller saves the game and hands the receipt to SaveBaseReward, except for a new hero, which
// is stored at once. The bundle is resolved in place, so that afterwards it shows what was given: a drawn hero
// replaces "random", and the shards paid for an owned hero join it. `customData` goes to the currencies and tokens.
Shared<BaseRewardData> GetReward(const Shared<OfferData>& offerData, const Shared<DBGameData>& gameData,
                                 std::string_view location, const EventParams& customData = {});

}  // namespace OfflineLogic
