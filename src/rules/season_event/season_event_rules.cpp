/*
 * Carries out the season event's spins, claims, purchases and exchanges against the save. Apart
 * from the gift, each operation first asks GetRunningSeason for the event's code, day, progress
 * and game data, and refuses without it. The usual path is then to check, take the price, build
 * the reward with GetReward, update the season's counters and save everything at once, with the
 * log written after the save. An exchange also hands its reward to a registered function, the only
 * state this code keeps outside the save.
 */
#include "rules/season_event/season_event_rules.h"

#include "analytics/tracking/game_tracking.h"
#include "data/rewards/item_reward_data_config.h"
#include "data/save/game_data.h"
#include "data/season_event/season_event.h"
#include "data/season_event/season_event_data.h"
#include "data/season_event/season_event_manager.h"
#include "data/season_event/season_quests.h"
#include "data/timed_events/event_currency.h"
#include "engine/core/math.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/log/tk_game_log_code.h"
#include "rules/frame/operation.h"
#include "rules/frame/payment.h"
#include "rules/grant/reward_grant.h"
#include "rules/loot/gacha_manager.h"
#include "rules/season_event/season_play.h"

namespace OfflineLogic {
namespace {

// Set once, before main, by the rewards' reveal.
constinit ExchangeReveal gExchangeReveal = nullptr;

constexpr char kSpinChest[] = "SeasonEventSummerChest";

// Token and advert spins differ only in the location and the `paidWith` that they hand to
// GrantPlay. Both refusals come before that call, so a refused spin has neither paid nor granted
// anything.
SeasonEventSpinResponse Spin(std::string_view location, PlayPaidWith paidWith) {
    const auto season = GetRunningSeason();
    if (!season) return RefusedAs<SeasonEventSpinResponse>(Refused());
    const Shared<DBSeasonEventItem> prize = GetRandomSeasonEventSpinReward();
    if (!prize) return RefusedAs<SeasonEventSpinResponse>(Refused());
    const auto reward = GrantPlay(*season, *prize, location, paidWith);
    SaveGranted(season->gameData, reward);
    TKGameLog::LogEvent("get_season_event_spin_reward", {{"location", "season_event_spin"}});
    auto answer = DoneWith<SeasonEventSpinResponse>(reward);
    // The reward alone does not say where the wheel stopped, so the drawn row's id is added to the
    // answer.
    answer.reward_id = prize->item_id;
    return answer;
}

// Rubies for `buyCount` of something at `price` each, or the refusal.
std::optional<BaseResponse> PayRubies(const RunningSeason& season, int buyCount, int price, std::string_view location) {
    // Multiplied as double, so a large count cannot overflow int in the product. 5 at 20 rubies
    // each make 100.
    const Price total = RubyPrice(TruncateToInt(double(buyCount) * price), ErrorCode::EVENT_NOT_ENOUGH_RUBY);
    // An empty result means that the rubies are taken. The callers must then go on to deliver and
    // save, as nothing after this point gives the rubies back.
    if (auto refusal = CheckPrice(*season.gameData, total)) return refusal;
    Pay(season.gameData, total, location);
    return std::nullopt;
}

// Shared by both sales, so for battle tickets `token_price` holds the price of a ticket.
void LogPurchase(const char* event, const RunningSeason& season, int buyCount, int price) {
    TKGameLog::LogEvent(event, {{"event_code", season.eventCode},
                                {"current_day", season.day},
                                {"buy_count", buyCount},
                                {"token_price", price}});
}

}  // namespace

::ClaimSeasonEventGift ClaimSeasonEventGift(const Shared<OfferData>& bundle, const std::string& location) {
    // Takes the game data straight from DBHelper instead of through GetRunningSeason, which is why
    // an ended event does not stop the gift.
    const auto gameData = DBHelper::GetGameData();
    const auto reward = GetReward(bundle, gameData, "season_gift_" + location);
    SaveGranted(gameData, reward);
    TKGameLog::LogEvent("Recieve_event_gift", {{"location", location}});
    return DoneWith<::ClaimSeasonEventGift>(reward);
}

SeasonEventSpinResponse SpinSeasonEvent() {
    return Spin("season_event_spin", PlayPaidWith::Token);
}

SeasonEventSpinResponse SpinSeasonEventByAd() {
    return Spin("season_event_spin_ad", PlayPaidWith::Ad);
}

// Draws among the running event's items of type Spin. Without a result Spin refuses before it
// reaches GrantPlay.
Shared<DBSeasonEventItem> GetRandomSeasonEventSpinReward() {
    return DBHelper::DrawSeasonEventItem(
        DBHelper::GetDBSeasonEventItem(DBHelper::GetRunningSeasonEventCode(), SeasonEventItemType::Spin));
}

BaseRewardResponse ClaimSeasonEventQuest(SeasonEventQuestType quest_type, int point) {
    const auto season = GetRunningSeason();
    if (!season) return RefusedAs<BaseRewardResponse>(Refused());
    const auto quest = DBHelper::GetDBSeasonEventQuestByType(season->eventCode, quest_type);
    // The quest row is found by type alone; `point` serves to check the claim here and to mark it
    // below.
    if (!quest || DBHelper::IsClaimSeasonEventQuest(quest_type, point)) return RefusedAs<BaseRewardResponse>(Refused());

    const auto reward = GetReward(ItemRewardDataConfig::ConvertListRewardConfigToOfferData(quest->rewards),
                                  season->gameData, "claim_season_event_quest",
                                  {{"event_code", season->eventCode},
                                   {"item_id", quest->questId},
                                   {"quest_code", fmt::format("{}_{}", quest->variable, quest->value)},
                                   {"quest_goal", std::to_string(quest->value)}});
    // Marked before SaveGranted, so the claim and its reward are written in the same save. Marking
    // it afterwards could leave a reward saved with its milestone still open to claim.
    season->progress->UpdateQuestClaim(quest_type, point);
    SaveGranted(season->gameData, reward);
    TKGameLog::LogEvent(TKGameLogCode::season_event_claim_quest, {{"event_code", season->eventCode},
                                                                  {"quest_type", quest->variable},
                                                                  {"quest_goal", quest->value},
                                                                  {"current_day", season->day}});
    return DoneWith(reward);
}

BaseRewardResponse ClaimSeasonEventChest() {
    const auto season = GetRunningSeason();
    if (!season) return RefusedAs<BaseRewardResponse>(Refused());
    const auto reward = GetReward(GachaManager::OpenGachaBox(kSpinChest, 1, 0, nullptr, 1), season->gameData,
                                  "claim_season_event_chest");
    // Raised before the save, so the opened chest is counted together with what it gave.
    ++season->progress->get_event_chest;
    SaveGranted(season->gameData, reward);
    TKGameLog::LogEvent(TKGameLogCode::season_event_claim_chest,
                        {{"event_code", season->eventCode}, {"current_day", season->day}});
    return DoneWith(reward);
}

// Payment comes first, so a refusal returns before any token exists. 3 tokens at 50 rubies cost
// 150.
BaseRewardResponse BuySeasonEventToken(int buyCount, int price) {
    constexpr char kLocation[] = "buy_season_event_token";
    const auto season = GetRunningSeason();
    if (!season) return RefusedAs<BaseRewardResponse>(Refused());
    if (const auto refusal = PayRubies(*season, buyCount, price, kLocation))
        return RefusedAs<BaseRewardResponse>(*refusal);
    // The tokens are wrapped in a bundle so that they pass through GetReward and SaveGranted like
    // other rewards.
    auto tokens = MakeShared<OfferData>();
    tokens->season_event_token = buyCount;
    const auto reward = GetReward(tokens, season->gameData, kLocation);
    SaveGranted(season->gameData, reward);
    LogPurchase(TKGameLogCode::buy_season_event_token, *season, buyCount, price);
    return DoneWith(reward);
}

BaseRewardResponse BuySeasonEventBattleTicket(int buyCount, int price) {
    const auto season = GetRunningSeason();
    if (!season) return RefusedAs<BaseRewardResponse>(Refused());
    if (const auto refusal = PayRubies(*season, buyCount, price, "buy_season_event_battle_ticket"))
        return RefusedAs<BaseRewardResponse>(*refusal);
    // The save counts battles played, not battles left, so the purchase is stored as a difference:
    // with 3 a day, buying 2 sets it to 1. It replaces the old value instead of adding to it.
    season->progress->today_play_battle = SeasonEventManager::GetMaxDailyBattleChance() - buyCount;
    SaveChanged(season->gameData);
    LogPurchase(TKGameLogCode::buy_season_event_battle_ticket, *season, buyCount, price);
    // A ticket is only a changed counter, so there is no reward to answer with.
    return DoneWith(nullptr);
}

// Keeps one function at a time: a later call replaces the earlier one, and null turns the reveal
// off.
void SetExchangeReveal(ExchangeReveal reveal) {
    gExchangeReveal = reveal;
}

BaseRewardResponse ExchangeSeasonEventItem(const DBSeasonEventShopItem& item) {
    constexpr char kLocation[] = "season_event_exchange";
    const auto season = GetRunningSeason();
    if (!season) return RefusedAs<BaseRewardResponse>(Refused());
    // Kept for the tracking call, which runs before the coins are taken: with 120 coins and a
    // price of 100 it reports 100 spent, 20 after and 120 before.
    const int before = season->progress->season_event_coin;
    if (before < item.price) return RefusedAs<BaseRewardResponse>(Refused(ErrorCode::EVENT_NOT_ENOUGH_EVENT_COIN));

    const EventParams customData{{"item_id", item.item_id}};
    GameTracking::TrackAssetDecrease(season->gameData, "season_event_coin", kLocation, item.price, before - item.price,
                                     before, customData);
    const auto reward = GetReward(ItemRewardDataConfig::ConvertListRewardConfigToOfferData(item.item_data),
                                  season->gameData, kLocation, customData);
    // Comes after the balance check and before the save, so the coins spent, the items and the
    // exchange count are stored together.
    DBHelper::DecreaseSeasonEventCoin(*season->gameData, item.price, kLocation, customData);
    season->progress->season_event_coin = std::max(0, season->progress->season_event_coin);
    // Counted in the grant's own save: a kill just after cannot give the item once more.
    ++season->progress->exchange_count[item.item_id];
    SaveGranted(season->gameData, reward);
    // The exchange shows what it gave by itself; the reveal goes on after the answer.
    if (gExchangeReveal) gExchangeReveal(reward);

    LogParams log{{"event_code", season->eventCode}, {"current_day", season->day}, {"item_code", item.item_id}};
    // Only the row's first item is logged. A row without items leaves both fields out, since
    // front() needs a list that is not empty.
    if (!item.item_data.empty()) {
        log.Add("reward_type", item.item_data.front().item_type).Add("amount", item.item_data.front().amount);
    }
    TKGameLog::LogEvent(TKGameLogCode::season_event_exchange, log);
    return DoneWith(reward);
}

}  // namespace OfflineLogic
