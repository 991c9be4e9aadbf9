/*
 * Runs the season lottery's board: opening tickets by play or by purchase, and paying out the
 * lines they complete. The operations follow one path: fetch the running season, turn down what
 * cannot be done, grant, change the board, then save and log through Finish. They share the board
 * in the season's progress, where a ticket slot moves from the claimable list to the claimed one
 * and a line from completed to claimed. Refusals have to come before the first payment or grant,
 * because nothing here rolls a change back.
 */
#include "rules/season_event/season_lottery_rules.h"

#include "data/rewards/item_reward_data_config.h"
#include "data/rewards/offer_data.h"
#include "data/save/db_user_property.h"
#include "data/save/game_data.h"
#include "data/season_event/season_event.h"
#include "data/season_event/season_event_data.h"
#include "data/season_event/season_event_utils.h"
#include "data/season_event/season_lottery.h"
#include "data/timed_events/id_list.h"
#include "engine/core/random.h"
#include "foundation/log/tk_game_log.h"
#include "rules/frame/operation.h"
#include "rules/frame/payment.h"
#include "rules/grant/reward_grant.h"
#include "rules/season_event/season_play.h"

namespace OfflineLogic {
namespace {

constexpr char kLottery[] = "season_event_lottery";
constexpr char kLineReward[] = "season_event_lottery_reward";
// The least number of claimed lines that can end a round; completed lines still waiting for a
// claim keep it open beyond that.
constexpr int kLinesThatEndARound = 3;

void Remove(std::vector<int>& list, int slot) {
    std::erase(list, slot);
}

// Turns the ticket over to show its prize, and adds every line that it completes.
void OpenTicket(SeasonEventData& board, int slot, const DBSeasonEventItem& prize) {
    // The slot must be in the claimed list before the lines are tested below: the test is given
    // only a line number, so it has to find the opened tickets on the board itself.
    board.list_lottery_ticket[slot] = prize.item_id;
    Remove(board.list_claimable_lottery_ticket, slot);
    IdList::AddOnce(board.list_claimed_lottery_ticket, slot);
    // Tests the whole set of lines after each ticket, so a line completed earlier comes up again;
    // AddOnce keeps it in the list a single time, which the count in ClaimSeasonEventLotteryReward
    // depends on.
    for (int line = 0; line < std::ssize(board.list_lottery_reward); ++line) {
        if (DBHelper::IsLotteryRewardClaimable(line)) IdList::AddOnce(board.list_completed_lottery_reward, line);
    }
}

// Clears the board, so that the next look at it sets up a new round.
void EndRound(SeasonEventData& board) {
    board.list_lottery_reward.clear();
    board.list_lottery_ticket.clear();
    board.list_completed_lottery_reward.clear();
    board.list_claimed_lottery_reward.clear();
    board.list_claimed_lottery_ticket.clear();
    board.list_claimable_lottery_ticket.clear();
    board.last_lottery_ticket_to_claim = 0;
}

// The rewards of a line that is complete and waits for its claim; none otherwise.
Shared<OfferData> LineReward(const RunningSeason& season, int line) {
    const SeasonEventData& board = *season.progress;
    const std::string* item = board.list_lottery_reward.Find(line);
    // A line already claimed gives null, so callers have to ask for the reward before they add the
    // line to the claimed list.
    if (!item || IdList::Has(board.list_claimed_lottery_reward, line)) return nullptr;
    const auto row = DBHelper::GetDBSeasonEventLotteryRewardByNamecode(season.eventCode, *item);
    // A missing config row gives an empty offer, not null. The line can then still be claimed for
    // nothing and counts towards the end of the round, whereas null would be refused.
    return row ? ItemRewardDataConfig::ConvertListRewardConfigToOfferData(row->item_data) : MakeShared<OfferData>();
}

// Comes last in each operation, after the board has changed, so that the save is made with the
// opened tickets and claimed lines in place.
void Finish(const RunningSeason& season, const Shared<BaseRewardData>& reward, const char* event,
            const char* location) {
    SaveGranted(season.gameData, reward);
    TKGameLog::LogEvent(event, {{"location", location}});
}

SeasonEventLotteryPlayResponse Play(PlayPaidWith paidWith) {
    const auto season = GetRunningSeason();
    if (!season) return RefusedAs<SeasonEventLotteryPlayResponse>(Refused());
    // Slot and prize are drawn independently: the prize does not depend on which ticket is opened.
    // Both are settled before GrantPlay, so a failed draw costs the player nothing.
    const int slot = GetRandomSeasonEventLotteryTicketSlot(*season->gameData);
    const Shared<DBSeasonEventItem> prize = GetRandomSeasonEventLotteryTicketPrize();
    if (!prize) return RefusedAs<SeasonEventLotteryPlayResponse>(Refused());

    const auto reward = GrantPlay(*season, *prize, kLottery, paidWith);
    OpenTicket(*season->progress, slot, *prize);
    Finish(*season, reward, "get_season_event_lottery", kLottery);
    auto answer = DoneWith<SeasonEventLotteryPlayResponse>(reward);
    answer.reward_slot = slot;
    answer.reward_id = prize->item_id;
    return answer;
}

}  // namespace

SeasonEventLotteryPlayResponse PlaySeasonEventLottery() {
    return Play(PlayPaidWith::Token);
}

SeasonEventLotteryPlayResponse PlaySeasonEventLotteryByAd() {
    return Play(PlayPaidWith::Ad);
}

int GetRandomSeasonEventLotteryTicketSlot(const DBGameData& gameData) {
    const SeasonEventData& board = *gameData.data->season_event_data;
    // Works on a copy, so the shuffle leaves the order of the board's own list alone and choosing
    // a slot changes nothing in the save.
    std::vector<int> claimable = board.list_claimable_lottery_ticket;
    // The held-back ticket is kept out of the claimable list, so plays reach it only when that
    // list has run out.
    if (claimable.empty()) return board.last_lottery_ticket_to_claim;
    Random::Shuffle(claimable);
    return Random::Pick(claimable);
}

Shared<DBSeasonEventItem> GetRandomSeasonEventLotteryTicketPrize() {
    return DBHelper::DrawSeasonEventItem(
        DBHelper::GetDBSeasonEventItem(DBHelper::GetRunningSeasonEventCode(), SeasonEventItemType::LotteryTicket));
}

SeasonEventClaimLotteryTicket ClaimSeasonEventLotteryTicket(int lottery_ticket_id) {
    const auto season = GetRunningSeason();
    if (!season) return RefusedAs<SeasonEventClaimLotteryTicket>(Refused());
    SeasonEventData& board = *season->progress;
    if (IdList::Has(board.list_claimed_lottery_ticket, lottery_ticket_id))
        return RefusedAs<SeasonEventClaimLotteryTicket>(Refused());
    const Price price =
        RubyPrice(SeasonEventUtils::GetSeasonEventLotteryTicketPrice(), ErrorCode::EVENT_NOT_ENOUGH_RUBY);
    // The balance is checked and the prize drawn before Pay, so neither refusal takes any rubies.
    if (const auto refusal = CheckPrice(*season->gameData, price))
        return RefusedAs<SeasonEventClaimLotteryTicket>(*refusal);
    const Shared<DBSeasonEventItem> prize = GetRandomSeasonEventLotteryTicketPrize();
    if (!prize) return RefusedAs<SeasonEventClaimLotteryTicket>(Refused());

    Pay(season->gameData, price, kLottery);
    const auto reward = GrantItem(*season, *prize, kLottery);
    // A bought ticket counts towards the total but not towards today's plays, unlike GrantPlay,
    // which raises both.
    ++board.total_spin_time;
    // The ticket held back for last was bought: another takes its place. Once every other ticket is open there is
    // none to take it, and the board stays as it is.
    const bool heldBack = lottery_ticket_id == board.last_lottery_ticket_to_claim;
    OpenTicket(board, lottery_ticket_id, *prize);
    if (heldBack && !board.list_claimable_lottery_ticket.empty()) {
        // With ticket 2 held back and 4, 7 and 9 claimable, buying 2 may pick 7 as the new last
        // ticket. It is then removed, leaving 4 and 9 for plays; if it stayed in the list, a play
        // could open it early.
        Random::Shuffle(board.list_claimable_lottery_ticket);
        board.last_lottery_ticket_to_claim = Random::Pick(board.list_claimable_lottery_ticket);
        Remove(board.list_claimable_lottery_ticket, board.last_lottery_ticket_to_claim);
    }
    Finish(*season, reward, kLottery, kLottery);
    return DoneWith<SeasonEventClaimLotteryTicket>(reward);
}

SeasonEventClaimLotteryReward ClaimSeasonEventLotteryReward(int reward_slot_id) {
    const auto season = GetRunningSeason();
    if (!season) return RefusedAs<SeasonEventClaimLotteryReward>(Refused());
    SeasonEventData& board = *season->progress;
    // An uncompleted line and a claimed one both end up as null here and share the refusal below.
    const Shared<OfferData> bundle = IdList::Has(board.list_completed_lottery_reward, reward_slot_id)
                                         ? LineReward(*season, reward_slot_id)
                                         : nullptr;
    if (!bundle) return RefusedAs<SeasonEventClaimLotteryReward>(Refused());

    const auto reward = GetReward(bundle, season->gameData, kLineReward);
    board.list_claimed_lottery_reward.push_back(reward_slot_id);
    const int claimed = std::ssize(board.list_claimed_lottery_reward);
    // Three claims are not enough while a completed line waits: with 4 lines completed, the third
    // claim gives 3 >= 4, which is false, and the fourth ends the round. With 2 completed and both
    // claimed, the round goes on because 2 is below 3.
    const bool roundOver = claimed >= kLinesThatEndARound && claimed >= std::ssize(board.list_completed_lottery_reward);
    // The counts above are read first, since this empties the lists they come from; the answer
    // reports the stored result.
    if (roundOver) EndRound(board);
    Finish(*season, reward, "get_season_event_lottery_reward", kLineReward);
    auto answer = DoneWith<SeasonEventClaimLotteryReward>(reward);
    answer.resetRound = roundOver;
    return answer;
}

SeasonEventClaimAllLotteryRewards ClaimAllSeasonEventLotteryRewards() {
    const auto season = GetRunningSeason();
    if (!season) return RefusedAs<SeasonEventClaimAllLotteryRewards>(Refused());
    SeasonEventData& board = *season->progress;
    auto bundle = MakeShared<OfferData>();
    // Walks a copy of the completed lines, so the loop does not depend on the board's list staying
    // unchanged while lines are being claimed.
    for (const int line : std::vector(board.list_completed_lottery_reward)) {
        const Shared<OfferData> lineReward = LineReward(*season, line);
        // Skips lines claimed one by one earlier in the round, so their rewards are not paid
        // twice.
        if (!lineReward) continue;
        bundle->AddOffer(lineReward);
        board.list_claimed_lottery_reward.push_back(line);
    }
    // The lines' offers are merged into one bundle and granted in a single call, so the answer
    // carries one combined reward.
    const auto reward = GetReward(bundle, season->gameData, kLottery);
    EndRound(board);
    Finish(*season, reward, kLottery, kLottery);
    return DoneWith<SeasonEventClaimAllLotteryRewards>(reward);
}

}  // namespace OfflineLogic
