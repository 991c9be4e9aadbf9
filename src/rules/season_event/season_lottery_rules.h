#pragma once

#include <string>

#include "data/rewards/base_response.h"
#include "engine/core/shared.h"

struct DBGameData;
struct DBSeasonEventItem;

// The answer to a play: what it gave, the ticket that it opened and the prize behind it.
struct SeasonEventLotteryPlayResponse : BaseRewardResponse {
    int reward_slot = 0;
    std::string reward_id;
};
// `resetRound` when the claim ended the round and cleared the board.
struct SeasonEventClaimLotteryReward : BaseRewardResponse {
    bool resetRound = false;
};
struct SeasonEventClaimLotteryTicket : BaseRewardResponse {};
struct SeasonEventClaimAllLotteryRewards : BaseRewardResponse {};

// The season lottery's plays, bought tickets and line rewards, on the board that the lottery screen has set up
// (data/season_event/season_lottery.h). Every ticket opened gives a prize drawn by weight; a line whose five tickets
// are open can be claimed, and the round ends once three lines and all completed ones are claimed. Without a running
// event each is refused with code NONE and changes nothing.
namespace OfflineLogic {

// A play for a token, or for an ad that was watched to the end. It opens a ticket of the round's choosing.
SeasonEventLotteryPlayResponse PlaySeasonEventLottery();
SeasonEventLotteryPlayResponse PlaySeasonEventLotteryByAd();
// One of the tickets that plays may open, or the one held back once they are all open.
int GetRandomSeasonEventLotteryTicketSlot(const DBGameData& gameData);
// The prize by weight, or none.
Shared<DBSeasonEventItem> GetRandomSeasonEventLotteryTicketPrize();

// Opens the chosen face-down ticket for the ticket price in rubies; a short balance is refused with
// EVENT_NOT_ENOUGH_RUBY, an open ticket with NONE.
SeasonEventClaimLotteryTicket ClaimSeasonEventLotteryTicket(int lottery_ticket_id);
// The reward of a completed line that is not yet claimed.
SeasonEventClaimLotteryReward ClaimSeasonEventLotteryReward(int reward_slot_id);
// Every completed line's reward at once, which always ends the round.
SeasonEventClaimAllLotteryRewards ClaimAllSeasonEventLotteryRewards();

}  // namespace OfflineLogic
