/*
 * Adds stamina, either given back or bought in packs, and answers a purchase through its callback.
 * GainStamina stops at the maximum, while BuyStamina finds the pack and its counter for the
 * current time frame, then follows the pack's price unit. A sale changes the game in memory and
 * hands over to CallSuccess, which saves, queues the uploads and calls back. Refusals go through
 * Report before anything is added.
 */
#include "rules/shop/stamina.h"

#include "analytics/log/shop_log.h"
#include "analytics/tracking/game_tracking.h"
#include "backend/tasks/task_creator.h"
#include "data/account/account_claims.h"
#include "data/config/config_values.h"
#include "data/quests/quest_counts.h"
#include "data/save/game_data.h"
#include "data/store/tables.h"
#include "foundation/log/tk_game_log_code.h"
#include "foundation/time/my_time_manager.h"
#include "foundation/util/game_utils.h"
#include "foundation/util/time_utils.h"
#include "platform/app_store.h"
#include "rules/frame/operation.h"
#include "rules/frame/payment.h"
#include "rules/shop/purchase_record.h"

namespace OfflineLogic {
namespace {

void Report(const StaminaCallback& callback, const BaseResponse& refusal) {
    CallIfSet(callback, false, refusal.error_code, RefusedAs<BuyStaminaResponse>(refusal));
}

// The ads that one frame allows, as the stamina popup offers them.
int MaxAdPacks() {
    return DBHelper::GetConfigInt("cf_max_ad_stamina", 3);
}

// Unlimited stamina needs no pack: nothing is taken, added or counted, but the caller still hears that it has all the
// stamina it can use, rather than waiting for an answer that never comes.
void AnswerUnlimited(const Shared<DBPlayerStamina>& counter, const Shared<DBGameData>& gameData,
                     const StaminaCallback& callback) {
    CallIfSet(callback, true, ErrorCode::NONE,
              DoneWith<BuyStaminaResponse>(ShareCopy(BuyStaminaData{DBStamina::kUnlimited, 0, gameData, counter})));
}

}  // namespace

GainStaminaResponse GainStamina(int amountGain) {
    const auto gameData = DBHelper::GetGameData();
    const int max = GameUtils::GetMaxStamina();
    DBStamina& stamina = *gameData->stamina;
    // A pack can lift stamina above the maximum, so this test comes before the cap: at 35 of 30,
    // std::min alone would cut it to 30. At 28 of 30, a gain of 5 ends at 30 and restarts the
    // clock from now. A full or unlimited player gets success with no change and no save.
    if (IsStaminaCounted(*gameData) && stamina.value < max) {
        const int before = stamina.value;
        stamina.value = std::min(stamina.value + amountGain, max);
        stamina.start_time = MyTimeManager::Now();
        GameTracking::TrackAssetIncrease(gameData, "stamina", "min",
                                         {{"change_value", std::to_string(amountGain)},
                                          {"change_after", std::to_string(stamina.value)},
                                          {"change_before", std::to_string(before)}});
        SaveChanged(gameData);
    }
    return DoneWith<GainStaminaResponse>(ShareCopy(GainStaminaData{gameData}));
}

void BuyStamina(int staminaId, const PurchaseItemData& purchase, StaminaCallback callback) {
    const auto pack = DBHelper::FindItem<DBStaminaConfig>(std::to_string(staminaId));
    if (!pack) return Report(callback, Refused(ErrorCode::STAMINA_NOT_FOUND));
    const auto gameData = DBHelper::GetGameData();
    const auto counter = DBHelper::GetPlayerStamina(
        staminaId, MyUtils::GetTimeFrameNow(DBHelper::GetConfigInt("stamina_time_frame", -1)));
    const bool counted = IsStaminaCounted(*gameData);

    // This comes before the unlimited case, so the limit holds there too. With the default of 3,
    // counts of 0, 1 and 2 let an advert through and 3 is refused.
    if (pack->price_unit == "ad" && counter->count >= MaxAdPacks())
        return Report(callback, Refused(ErrorCode::STAMINA_REACH_LIMIT));
    if (pack->price_unit == "ruby") {
        const Price price = RubyPrice(pack->price);
        // The check must stand before the gain, because the stamina is added ahead of Pay and
        // nothing here would take it back.
        if (const auto refusal = CheckPrice(*gameData, price)) return Report(callback, *refusal);
        if (!counted) return AnswerUnlimited(counter, gameData, callback);
        gameData->stamina->value += pack->value;
        QuestCounts::Achievement(GameAchievementVariable::BuyStaminaByRuby, 1);
        QuestCounts::Daily(DailyQuestVariable::GetStamina, 1);
        Pay(gameData, price, "stamina", {{"detail", std::to_string(staminaId)}});
        ++counter->count;
        TKGameLog::LogEvent(TKGameLogCode::stamina_ruby);
        return CallSuccess(DBStamina::kCounted, pack->value, counter, gameData, callback);
    }
    if (pack->price_unit == "usd") {
        // A money pack overwrites the type and value instead of adding to them, and does not raise
        // the counter. The callback hears a value of 1, not the pack's value.
        gameData->stamina->type = DBStamina::kUnlimited;
        gameData->stamina->value = pack->value;
        RecordPurchase(std::to_string(staminaId), "stamina", &purchase);
        QuestCounts::Daily(DailyQuestVariable::GetStamina, 1);
        TKGameLog::BuyStamina("usd", purchase);
        return CallSuccess(DBStamina::kUnlimited, 1, counter, gameData, callback);
    }
    if (pack->price_unit == "ad") {
        if (!counted) return AnswerUnlimited(counter, gameData, callback);
        gameData->stamina->value += pack->value;
        ++counter->count;
        QuestCounts::Daily(DailyQuestVariable::GetStamina, 1);
        TKGameLog::LogEvent(TKGameLogCode::stamina_ads);
        CallSuccess(DBStamina::kCounted, pack->value, counter, gameData, callback);
    }
}

void CallSuccess(int staminaType, int staminaValue, const Shared<DBPlayerStamina>& playerStamina,
                 const Shared<DBGameData>& gameData, const StaminaCallback& callback) {
    // The saves come before the callback, so a caller that reads the game from it finds the
    // purchase already stored. The type and value are only reported here; the stamina itself must
    // be changed before the call.
    DBHelper::SaveGameData(gameData);
    DBHelper::AddNewItem(playerStamina);
    TaskCreator::AddTaskUpdateStamina(*playerStamina);
    TaskCreator::AddTaskUpdateGameData();
    CallIfSet(
        callback, true, ErrorCode::NONE,
        DoneWith<BuyStaminaResponse>(ShareCopy(BuyStaminaData{staminaType, staminaValue, gameData, playerStamina})));
}

}  // namespace OfflineLogic
