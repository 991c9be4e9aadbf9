#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/season_event/db_season_event_item.h"
#include "engine/reflect/ordered_map.h"

struct DBGameData;

// A line of the board, as the screen shows it.
struct SeasonEventLotteryRewardModel {
    std::string event_name;
    int slot_id = 0;
    std::string reward_id;
    bool is_completed = false;
    bool is_claimed = false;

    SeasonEventLotteryRewardModel(std::string_view eventCode, int line);
    // Reads the saved board again.
    void UpdateData();
};

// A ticket, as the screen shows it.
struct SeasonEventLotteryTicketModel {
    std::string event_name;
    int slot_id = 0;
    std::string reward_id;  // empty while it lies face down
    bool is_claimed = false;

    SeasonEventLotteryTicketModel(std::string_view eventCode, int slot);
    void UpdateData();
};

// The season lottery (see lottery_board.h). A round's outcome is settled when it is set up: three lines are picked by
// their rewards' weights, and only their tickets and a few decoys can be opened.
namespace DBHelper {

std::vector<Shared<DBSeasonEventItem>> GetListDBSeasonEventLotteryRewards(std::string_view eventCode);
std::vector<Shared<DBSeasonEventItem>> GetListDBSeasonEventLottery(std::string_view eventCode);
Shared<DBSeasonEventItem> GetDBSeasonEventLotteryRewardByNamecode(std::string_view eventCode, std::string_view itemId);
Shared<DBSeasonEventItem> GetDBSeasonEventLotteryByNamecode(std::string_view eventCode, std::string_view itemId);

// The first `count` lines. Between rounds, this sets up the next one and saves the game.
std::vector<SeasonEventLotteryRewardModel> GetListSeasonEventLotteryRewardModel(std::string_view eventCode, int count);
std::vector<SeasonEventLotteryTicketModel> GetListSeasonEventLotteryModel(std::string_view eventCode, int count);
inline SeasonEventLotteryRewardModel GetSeasonEventLotteryRewardBySlotId(std::string_view eventCode, int line) {
    return {eventCode, line};
}
inline SeasonEventLotteryTicketModel GetSeasonEventLotteryBySlotId(std::string_view eventCode, int slot) {
    return {eventCode, slot};
}

// Whether all of the line's tickets are open and its reward waits.
bool IsLotteryRewardClaimable(int line);

// The steps of a set-up.
// Picks lines by the weights of the items dealt to them, taking each picked item out of `items`. A miss gives line 0.
std::vector<int> PickRandomLotteryReward(std::vector<Shared<DBSeasonEventItem>>& items,
                                         const OrderedMap<int, std::string>& dealt, int count);
// Decides the tickets that plays may open, and holds one of `lines` back for last.
void GenerateClaimableLottery(DBGameData& gameData, const std::vector<int>& lines);
// Whether `slot` can be a decoy: it is not the centre, and completes no row or column.
bool CheckFillableAddictiveLottery(const DBGameData& gameData, int slot);

}  // namespace DBHelper
