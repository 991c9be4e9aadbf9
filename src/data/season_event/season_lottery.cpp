/*
 * Deals rewards to the lines of the board, settles which tickets can be opened, and copies the
 * saved board into models for the screen. Asking for the list of lines drives a set-up: when the
 * board holds no rewards, they are shuffled, dealt and drawn from, and the resulting tickets are
 * marked and saved. The steps share the saved SeasonEventData, which a model reads when it is made
 * and again on UpdateData. Ask for the lines before the tickets of a new round, since the ticket
 * functions set nothing up.
 */
#include "data/season_event/season_lottery.h"

#include "data/save/db_user_property.h"
#include "data/save/game_data.h"
#include "data/save/season_progress.h"
#include "data/season_event/lottery_board.h"
#include "data/season_event/season_event.h"
#include "data/timed_events/id_list.h"
#include "engine/core/random.h"

SeasonEventLotteryRewardModel::SeasonEventLotteryRewardModel(std::string_view eventCode, int line)
    : event_name(eventCode), slot_id(line) {
    UpdateData();
}

void SeasonEventLotteryRewardModel::UpdateData() {
    const Shared<SeasonEventData> board = DBHelper::GetSeasonEventData();
    reward_id = board->list_lottery_reward.GetOr(slot_id);
    // A reward that the event's table does not hold leaves both flags as they were, which is false
    // in a new model. `reward_id` has been refreshed by then.
    if (!DBHelper::GetDBSeasonEventLotteryRewardByNamecode(event_name, reward_id)) return;
    is_completed = board->IsLotteryRewardComplete(slot_id);
    is_claimed = board->IsLotteryRewardClaim(slot_id);
}

SeasonEventLotteryTicketModel::SeasonEventLotteryTicketModel(std::string_view eventCode, int slot)
    : event_name(eventCode), slot_id(slot) {
    UpdateData();
}

void SeasonEventLotteryTicketModel::UpdateData() {
    const Shared<SeasonEventData> board = DBHelper::GetSeasonEventData();
    reward_id = board->list_lottery_ticket.GetOr(slot_id);
    if (DBHelper::GetDBSeasonEventLotteryByNamecode(event_name, reward_id))
        is_claimed = board->IsLotteryTicketClaim(slot_id);
}

namespace DBHelper {
namespace {

constexpr int kWinningLines = 3;
constexpr int kMostDecoys = 5;

using Items = std::vector<Shared<DBSeasonEventItem>>;

Shared<DBSeasonEventItem> WithId(const Items& items, std::string_view itemId) {
    const auto found = std::ranges::find_if(items, [&](const auto& item) { return item->item_id == itemId; });
    return found == items.end() ? nullptr : *found;
}

int TakeLine(Items& items, const OrderedMap<int, std::string>& dealt) {
    const Shared<DBSeasonEventItem> picked = DrawSeasonEventItem(items);
    if (!picked) return 0;
    const auto line = std::ranges::find_if(dealt, [&](const auto& entry) { return entry.second == picked->item_id; });
    std::erase(items, picked);
    return line == dealt.end() ? 0 : line->first;
}

// Takes the lowest slot that fits and adds it to the list at once, because the check for the next
// decoy must count it as open. Adds nothing when no slot fits, so a round can have fewer decoys
// than were asked for.
void AddDecoy(DBGameData& gameData) {
    std::vector<int>& claimable = gameData.data->season_event_data->list_claimable_lottery_ticket;
    for (int slot = 0; slot < LotteryBoard::kSlots; ++slot) {
        if (IdList::Has(claimable, slot) || !CheckFillableAddictiveLottery(gameData, slot)) continue;
        claimable.push_back(slot);
        return;
    }
}

void SetUpRound(std::string_view eventCode, SeasonEventData& board) {
    Items items = GetListDBSeasonEventLotteryRewards(eventCode);
    // The shuffle decides which line a reward lands on, and which rewards are left over.
    Random::Shuffle(items);
    // More rewards than lines: the rest sit this round out.
    items.resize(std::min<size_t>(items.size(), LotteryBoard::kLines));
    for (int line = 0; line < std::ssize(items); ++line) board.list_lottery_reward[line] = items[line]->item_id;

    const Shared<DBGameData> gameData = GetGameData();
    // The draw uses the same items that were just dealt, so the board must be filled first for
    // their lines to be found.
    GenerateClaimableLottery(*gameData, PickRandomLotteryReward(items, board.list_lottery_reward, kWinningLines));
    SaveGameData(gameData);
}

}  // namespace

Items GetListDBSeasonEventLotteryRewards(std::string_view eventCode) {
    return GetDBSeasonEventItem(eventCode, SeasonEventItemType::LotteryReward);
}

Items GetListDBSeasonEventLottery(std::string_view eventCode) {
    return GetDBSeasonEventItem(eventCode, SeasonEventItemType::LotteryTicket);
}

Shared<DBSeasonEventItem> GetDBSeasonEventLotteryRewardByNamecode(std::string_view eventCode, std::string_view itemId) {
    return WithId(GetListDBSeasonEventLotteryRewards(eventCode), itemId);
}

Shared<DBSeasonEventItem> GetDBSeasonEventLotteryByNamecode(std::string_view eventCode, std::string_view itemId) {
    return WithId(GetListDBSeasonEventLottery(eventCode), itemId);
}

std::vector<SeasonEventLotteryRewardModel> GetListSeasonEventLotteryRewardModel(std::string_view eventCode, int count) {
    // The saved board of an event that is only missing for the moment must stay as it is.
    if (GetRunningSeasonEventCode().empty()) return {};
    const Shared<SeasonEventData> board = GetSeasonEventData();
    if (board->list_lottery_reward.empty()) SetUpRound(eventCode, *board);

    std::vector<SeasonEventLotteryRewardModel> lines;
    // Lines are dealt from 0 without gaps, so the size of the map bounds the loop: 5 rewards and a
    // `count` of 8 give 5 models.
    for (int line = 0; line < count && line < std::ssize(board->list_lottery_reward); ++line)
        lines.emplace_back(eventCode, line);
    return lines;
}

// Gives `count` models even where a slot has no reward yet.
std::vector<SeasonEventLotteryTicketModel> GetListSeasonEventLotteryModel(std::string_view eventCode, int count) {
    std::vector<SeasonEventLotteryTicketModel> tickets;
    for (int slot = 0; slot < count; ++slot) tickets.emplace_back(eventCode, slot);
    return tickets;
}

bool IsLotteryRewardClaimable(int line) {
    if (line < 0 || line >= LotteryBoard::kLines) return false;
    const Shared<SeasonEventData> board = GetSeasonEventData();
    return !board->IsLotteryRewardClaim(line) && std::ranges::all_of(LotteryBoard::SlotsOf(line), [&](int slot) {
        return board->IsLotteryTicketClaim(slot);
    });
}

std::vector<int> PickRandomLotteryReward(Items& items, const OrderedMap<int, std::string>& dealt, int count) {
    std::vector<int> lines;
    for (int i = 0; i < count; ++i) lines.push_back(TakeLine(items, dealt));
    return lines;
}

void GenerateClaimableLottery(DBGameData& gameData, const std::vector<int>& lines) {
    SeasonEventData& board = *gameData.data->season_event_data;
    std::vector<int>& claimable = board.list_claimable_lottery_ticket;
    // Cleared before the check for no lines, so that a call without lines leaves no ticket of the
    // last round open.
    claimable.clear();
    if (lines.empty()) return;

    // Where a diagonal crosses an earlier line, that ticket is twice as likely to be the one held back.
    std::vector<int> holdCandidates;
    for (const int line : lines) {
        for (const int slot : LotteryBoard::SlotsOf(line)) {
            // Must come before AddOnce, after which the slot would be in the list and no row or
            // column could offer a candidate.
            if (LotteryBoard::IsDiagonal(line) || !IdList::Has(claimable, slot)) holdCandidates.push_back(slot);
            IdList::AddOnce(claimable, slot);
        }
    }
    board.last_lottery_ticket_to_claim = Random::Pick(holdCandidates);

    for (int decoys = Random::Range(0, kMostDecoys + 1); decoys > 0; --decoys) AddDecoy(gameData);
    // The held ticket stays in the list until the decoys are placed. Taken out earlier, it could
    // be chosen as a decoy, and the row and column checks would not count it.
    std::erase(claimable, board.last_lottery_ticket_to_claim);
}

bool CheckFillableAddictiveLottery(const DBGameData& gameData, int slot) {
    const std::vector<int>& claimable = gameData.data->season_event_data->list_claimable_lottery_ticket;
    // Treats `slot` as if it were already open: when the other tickets of a row are all in the
    // list, adding this one would complete the row, so it is refused.
    const auto completes = [&](int line) {
        return std::ranges::all_of(LotteryBoard::SlotsOf(line),
                                   [&](int other) { return other == slot || IdList::Has(claimable, other); });
    };
    return slot != LotteryBoard::kCentre && !completes(LotteryBoard::ColumnOf(slot)) &&
           !completes(LotteryBoard::RowOf(slot));
}

}  // namespace DBHelper
