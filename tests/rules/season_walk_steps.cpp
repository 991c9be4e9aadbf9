// The season event's wheel, lottery, quests, sales and exchange in the ledger walk.

#include "data/catalogue/loot/db_gacha_box.h"
#include "data/config/db_game_config.h"
#include "data/save/season_progress.h"
#include "data/season_event/db_season_event_config.h"
#include "data/season_event/db_season_event_item.h"
#include "data/season_event/db_season_event_quest.h"
#include "data/season_event/season_event_data.h"
#include "data/season_event/season_lottery.h"
#include "data/store/tables.h"
#include "engine/reflect/json.h"
#include "foundation/time/my_time_manager.h"
#include "rules/season_event/season_event_rules.h"
#include "rules/season_event/season_lottery_rules.h"
#include "support/ledger_walk.h"

namespace {

using namespace OfflineLogic;

// Looks the record up on each call, so a step reads the counters as the previous steps left them.
// The result is dereferenced at once, so the "walk" event has to be set up by PrepareSeason first.
SeasonEventData& Season() {
    return *DBHelper::GetSeasonEventData();
}

// A play as the screen makes it: with a token while there is one, else by ad while ads are left, else it sends the
// player to buy tokens.
template <class ByToken, class ByAd>
WalkOutcome PlayAsTheScreenDoes(RandomStream& random, ByToken byToken, ByAd byAd) {
    // The order of the checks is the rule here: an ad is used only once the tokens are at zero,
    // and tokens are bought only when both have run out. Range leaves out its upper bound, so the
    // last branch draws 1 to 3 and 5 to 39.
    if (Season().season_event_token > 0) return WalkOutcome::Of(byToken());
    if (Season().season_event_spin_ad > 0) return WalkOutcome::Of(byAd());
    return WalkOutcome::Of(BuySeasonEventToken(random.Range(1, 4), random.Range(5, 40)));
}

// Fills the tables that the steps below draw on. The event opens a day before the walk's current
// time and closes 60 days after it, so it is already running at the first step. The config row
// goes in before the record is asked for, since the record belongs to that event.
void PrepareSeason() {
    const DateTime now = MyTimeManager::Now();
    DBHelper::AddNewItem(ShareCopy(DBSeasonEventConfig{.event_code = "walk",
                                                       .start_date = (now - TimeSpan::FromDays(1)).ToString(),
                                                       .end_date = (now + TimeSpan::FromDays(60)).ToString()}));
    DBHelper::GetSeasonEventData();  // The event's record, as the home screen starts it.
    std::string items = "[";
    for (const char* category : {"Spin", "LotteryTicket", "LotteryReward"}) {
        // Twelve rows for each category, with reward, amount and rate all derived from the index.
        // For i = 4 the Spin row is "Spin4", pays 5 season_event_coin and has rate 0; for i = 5 it
        // pays 6 equipment at rate 1. Doubled braces in the pattern come out as single JSON
        // braces.
        for (int i = 0; i < 12; ++i) {
            items += fmt::format(R"({{"event_code": "walk", "item_id": "{0}{1}", "category": "{0}",
                "item_data": [{{"item_type": "{2}", "amount": {3}}}], "data": {{"spin_rate": {4}}}}},)",
                                 category, i,
                                 i % 3 == 0   ? "ruby"
                                 : i % 3 == 1 ? "season_event_coin"
                                              : "equipment",
                                 1 + i, i % 4);
        }
    }
    // Every row ends with a comma, so the last comma is overwritten to close the array.
    items.back() = ']';
    DBHelper::AddNewItems(FromJson<std::vector<Shared<DBSeasonEventItem>>>(items));
    DBHelper::AddNewItems(FromJson<std::vector<Shared<DBSeasonEventQuest>>>(R"([
        {"event_code": "walk", "questId": "kill", "variable": "KillEnemy", "value": 10,
         "rewards": [{"item_type": "gold", "amount": 30}]},
        {"event_code": "walk", "questId": "login", "variable": "Login", "value": 1,
         "rewards": [{"item_type": "season_event_token", "amount": 1}]}])"));
    DBHelper::AddNewItem(ShareCopy(DBGameConfig{.name = "season_event_lottery_ticket_price", .value = "25"}));
    DBHelper::AddNewItem(
        ShareCopy(DBGachaBox{.boxId = "SeasonEventSummerChest", .item = "SeasonEventToken", .min = 1, .max = 3}));
}

// Initialising this constant is what registers the steps. Only the first entry carries
// PrepareSeason; the others rely on the rows it adds.
const bool kSeasonStepsAdded = AddWalkSteps({
    {"spin the season wheel",
     [](RandomStream& random) { return PlayAsTheScreenDoes(random, SpinSeasonEvent, SpinSeasonEventByAd); },
     PrepareSeason},
    {"look at the lottery board",
     [](RandomStream&) {
         // The screen deals a new board when it finds none.
         DBHelper::GetListSeasonEventLotteryRewardModel("walk", 12);
         return WalkOutcome{};
     }},
    {"play the season lottery",
     [](RandomStream& random) {
         return PlayAsTheScreenDoes(random, PlaySeasonEventLottery, PlaySeasonEventLotteryByAd);
     }},
    {"buy a lottery ticket",
     [](RandomStream& random) { return WalkOutcome::Of(ClaimSeasonEventLotteryTicket(random.Range(0, 25))); }},
    {"claim lottery lines",
     [](RandomStream& random) {
         // One draw in five claims everything; the rest pick an index from 0 to 11, in step with
         // the 12 that the board is dealt with.
         if (random.Range(0, 5) == 0) return WalkOutcome::Of(ClaimAllSeasonEventLotteryRewards());
         return WalkOutcome::Of(ClaimSeasonEventLotteryReward(random.Range(0, 12)));
     }},
    {"claim a season quest",
     [](RandomStream& random) {
         const auto type = random.Range(0, 2) == 0 ? SeasonEventQuestType::Login : SeasonEventQuestType::KillEnemy;
         return WalkOutcome::Of(ClaimSeasonEventQuest(type, 10 * random.Range(0, 8)));
     }},
    {"claim the spin chest",
     [](RandomStream&) {
         constexpr int kSpinsForAChest = 5;
         // The step itself checks that a chest is due. With 12 spins and 2 chests taken, 12 - 10 =
         // 2 is below 5 and the step refuses; at 15 spins the difference is 5 and the claim goes
         // ahead.
         if (Season().total_spin_time - Season().get_event_chest * kSpinsForAChest < kSpinsForAChest)
             return WalkOutcome{.refused = true};
         return WalkOutcome::Of(ClaimSeasonEventChest());
     }},
    {"buy battle tickets",
     [](RandomStream& random) {
         return WalkOutcome::Of(BuySeasonEventBattleTicket(random.Range(1, 6), random.Range(0, 60)));
     }},
    {"exchange season coins",
     [](RandomStream& random) {
         // The shop row is made up on the spot and passed directly, without going through the
         // tables. Its price runs from 0 to 39, so an exchange for nothing is covered too.
         DBSeasonEventShopItem item{.event_code = "walk", .item_id = "walk", .price = random.Range(0, 40)};
         item.item_data.resize(1);
         item.item_data[0].item_type = random.Range(0, 2) == 0 ? "gold" : "equipment";
         item.item_data[0].amount = random.Range(1, 50);
         return WalkOutcome::Of(ExchangeSeasonEventItem(item));
     }},
});

}  // namespace
