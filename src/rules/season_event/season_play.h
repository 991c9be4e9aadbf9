#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/shared.h"
#include "foundation/events/event_params.h"

struct BaseRewardData;
struct DBGameData;
struct DBSeasonEventItem;
struct SeasonEventData;

// What the wheel and the lottery share: the running event, and a play that grants a drawn prize.
namespace OfflineLogic {

struct RunningSeason {
    Shared<DBGameData> gameData;
    Shared<SeasonEventData> progress;
    std::string eventCode;
    int day = 0;
};

// None while no event runs: then the season operations are refused before they change anything, so that no ruby is
// spent on tokens that no record would keep.
std::optional<RunningSeason> GetRunningSeason();

// How a play was paid for. The screens check that the token or the ad play is there.
enum class PlayPaidWith { Token, Ad };

// Grants the prize at `location`, takes the token there or the ad play, and counts the play towards today's plays
// and the spin chest.
Shared<BaseRewardData> GrantPlay(const RunningSeason& season, const DBSeasonEventItem& prize, std::string_view location,
                                 PlayPaidWith paidWith);

// The grant of a configured prize's rewards.
Shared<BaseRewardData> GrantItem(const RunningSeason& season, const DBSeasonEventItem& item, std::string_view location,
                                 const EventParams& customData = {});

}  // namespace OfflineLogic
