/*
 * Carries out the payments around a run: starting a mission or event, recharging an event, buying
 * from the merchant, rerolling, claiming perks and reviving. Where a price applies, CheckPrice
 * comes before Pay, and a refusal returns before anything is changed. What was bought, and the
 * quest or attempt counts, follow the payment. The separate check functions only answer whether a
 * price can be met, and the paying functions check again for themselves. All of this works on the
 * game data from DBHelper, which must be loaded before these calls.
 */
#include "rules/run_flow/run_flow.h"

#include "analytics/tracking/game_tracking.h"
#include "data/catalogue/worlds/db_event.h"
#include "data/quests/quest_counts.h"
#include "data/save/game_data.h"
#include "data/shop/merchant_data.h"
#include "data/timed_events/event_daily_quest_type.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/log/tk_game_log_code.h"
#include "rules/event_mode/event_utils.h"
#include "rules/frame/operation.h"
#include "rules/frame/payment.h"
#include "rules/grant/reward_grant.h"

namespace OfflineLogic {

namespace {

// The same cost counts towards both the season and the mini event quests. Callers score after Pay,
// so a refused start adds nothing.
void ScoreStamina(int cost) {
    QuestCounts::SeasonDaily(SeasonEventDailyQuestType::SpendStamina, cost);
    QuestCounts::MiniDaily(MiniEventDailyQuestType::SpendStamina, cost);
}

// Pays a ruby price and saves, or refuses with nothing changed.
BaseResponse PayRubies(int price, std::string_view location, EventParams data, int errorCode) {
    // The caller's error code goes into the price, so a refusal reports the reason that fits the
    // purchase. The event data is moved into Pay and is gone afterwards.
    const auto gameData = DBHelper::GetGameData();
    if (const auto refusal = CheckPrice(*gameData, RubyPrice(price, errorCode))) return *refusal;
    Pay(gameData, RubyPrice(price, errorCode), location, std::move(data));
    SaveChanged(gameData);
    return Done();
}

Shared<OfferData> MerchantBundle(const MerchantData& offer) {
    auto bundle = MakeShared<OfferData>();
    if (offer.item_type == "Equipment") {
        // Equipment is a single piece at level 1 with the offer's rarity; the offer's count is not
        // used for it.
        bundle->equipments.push_back({.e_name_code = offer.item_id, .level = 1, .rarity = offer.rarity});
    } else if (offer.item_type == "Material") {
        bundle->material[offer.item_id] = offer.count;
    } else if (offer.item_type == "ComponentRainbow") {
        // The material key is fixed here, so the offer's item id plays no part for this type. Any
        // type not listed leaves the bundle empty.
        bundle->material["ComponentRainbow"] = offer.count;
    }
    return bundle;
}

// The unit picks both the currency and the refusal code, so the player is told which balance fell
// short. Any other unit gives a default Price.
Price MerchantPrice(const MerchantData& offer) {
    if (offer.price_unit == "ruby") return RubyPrice(offer.price, ErrorCode::MERCHANT_NOT_ENOUGH_RUBY);
    if (offer.price_unit == "gold") return GoldPrice(offer.price, ErrorCode::MERCHANT_NOT_ENOUGH_GOLD);
    return {};
}

UsingReviveResponse WithGame(const Shared<DBGameData>& gameData) {
    return DoneWith<UsingReviveResponse>(ShareCopy(UsingReviveData{.game_data = gameData}));
}

}  // namespace

// Applies the same price and error code as StartMission but takes nothing, so it can be asked any
// number of times.
BaseResponse CheckStaminaStory(int staminaCost) {
    const auto gameData = DBHelper::GetGameData();
    const auto refusal = CheckPrice(*gameData, StaminaPrice(staminaCost, ErrorCode::STAMINA_NOT_ENOUGH));
    return refusal ? *refusal : Done();
}

BaseResponse StartMission(int staminaCost) {
    const auto gameData = DBHelper::GetGameData();
    const Price price = StaminaPrice(staminaCost, ErrorCode::STAMINA_NOT_ENOUGH);
    if (const auto refusal = CheckPrice(*gameData, price)) return *refusal;
    // Read before Pay, so it describes the state in which the price was checked. It decides only
    // whether this function saves; the quests are scored by the full cost either way.
    const bool counted = IsStaminaCounted(*gameData);
    Pay(gameData, price, "start_mission");
    ScoreStamina(staminaCost);
    if (counted) SaveChanged(gameData);
    return Done();
}

BaseResponse StartEvent(const DBEvent& event) {
    // The card may have been opened before the window's end.
    if (!EventUtils::GetEventAvailable(event).open) return Refused(ErrorCode::EVENT_CLOSED);
    const int attempts = EventUtils::GetAttemp(event);
    // Attempts count upwards from the ones already used. With a daily cap of 3, counts 0, 1 and 2
    // may start and 3 is refused, before stamina is looked at.
    if (attempts >= event.daily_cap) return Refused(ErrorCode::EVENT_NO_ATTEMPT_LEFT);
    const auto gameData = DBHelper::GetGameData();
    const Price price = StaminaPrice(event.stamina, ErrorCode::EVENT_NOT_ENOUGH_STAMINA);
    if (const auto refusal = CheckPrice(*gameData, price)) return *refusal;
    Pay(gameData, price, {});
    DBHelper::SaveGameData(gameData);
    ScoreStamina(event.stamina);
    // The attempt is used up only after the stamina is paid, so a refusal for stamina costs the
    // player no attempt.
    EventUtils::SetAttemp(event, attempts + 1);
    TKGameLog::LogEvent(TKGameLogCode::event_start, {{"event_name", event.name_code}});
    return Done();
}

BaseResponse RechargeEvent(const DBEvent& event) {
    const int recharges = EventUtils::GetRecharge(event);
    if (recharges >= event.max_recharge) return Refused(ErrorCode::EVENT_NO_RECHARGE_LEFT);
    const auto gameData = DBHelper::GetGameData();
    const Price price = RubyPrice(event.recharge_price, ErrorCode::EVENT_NOT_ENOUGH_RUBY);
    if (const auto refusal = CheckPrice(*gameData, price)) return *refusal;
    Pay(gameData, price, "event_recharge");
    EventUtils::SetRecharge(event, recharges + 1);
    // Resetting the used attempts to 0 reopens the whole daily cap: with a cap of 3 and 2 used,
    // the player has 3 again, not 4. Recharges have their own count, compared with max_recharge in
    // the same way.
    EventUtils::SetAttemp(event, 0);
    TKGameLog::LogEvent(TKGameLogCode::event_recharge, {{"event_name", event.name_code}});
    return Done();
}

BaseRewardResponse BuyMerchant(const MerchantData& offer) {
    const auto gameData = DBHelper::GetGameData();
    const Price price = MerchantPrice(offer);
    if (const auto refusal = CheckPrice(*gameData, price)) return RefusedAs<BaseRewardResponse>(*refusal);
    Pay(gameData, price, "black_market");
    // A perk is not part of the game data's rewards: the payment is saved and the answer carries
    // no reward, so the caller has to hand out the perk.
    if (offer.item_type == "Perk") {
        SaveChanged(gameData);
        return DoneWith(nullptr);
    }
    const auto reward = GetReward(MerchantBundle(offer), gameData, "black_market");
    // Saving waits until the reward has been granted, so the payment and the goods are saved
    // together.
    SaveGranted(gameData, reward);
    return DoneWith(reward);
}

BaseResponse CheckRubyReroll(int rubyPrice) {
    const auto refusal = CheckPrice(*DBHelper::GetGameData(), RubyPrice(rubyPrice));
    return refusal ? *refusal : Done();
}

// The count goes only into the tracking data and does not multiply the price: count 3 at price 20
// costs 20 rubies.
BaseResponse DoRerollRuby(int count, int rubyPrice) {
    return PayRubies(rubyPrice, "reroll", {{"count", std::to_string(count)}}, ErrorCode::RUBY_NOT_ENOUGH);
}

BaseResponse DoClaimAllPerksRuby(int count, int rubyPrice) {
    return PayRubies(rubyPrice, "claim_all_perks", {{"count", std::to_string(count)}}, ErrorCode::RUBY_NOT_ENOUGH);
}

UsingReviveResponse UsingRevive(const std::string& location) {
    const auto gameData = DBHelper::GetGameData();
    // Kept because tracking reports both sides of the change: a stock of 3 is reported as 3 before
    // and 2 after.
    const int before = gameData->revive;
    gameData->revive = std::max(0, before - 1);
    GameTracking::TrackAssetDecrease(gameData, "revive", location,
                                     {{"change_value", "1"},
                                      {"change_after", std::to_string(gameData->revive)},
                                      {"change_before", std::to_string(before)}});
    SaveChanged(gameData);
    return WithGame(gameData);
}

UsingReviveResponse UsingReviveRuby(int rubyPrice, int reviveNumber) {
    const auto gameData = DBHelper::GetGameData();
    const Price price = RubyPrice(rubyPrice, ErrorCode::REVIVE_RUBY_NOT_ENOUGH);
    if (const auto refusal = CheckPrice(*gameData, price)) return RefusedAs<UsingReviveResponse>(*refusal);
    // The revive number labels the payment, so the second revive is tracked as "revive_x2". It
    // does not alter the price, which the caller has to work out beforehand.
    Pay(gameData, price, fmt::format("revive_x{}", reviveNumber), {{"revive_count", std::to_string(reviveNumber)}});
    // Holds the balance at 0 or above before it is saved. The explicit type is needed because the
    // literal 0 is an int, and std::max takes two values of one type.
    gameData->ruby = std::max<int64_t>(0, gameData->ruby);
    SaveChanged(gameData);
    return WithGame(gameData);
}

}  // namespace OfflineLogic
