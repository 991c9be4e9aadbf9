/*
 * Picks the stamina price of each kind of run and passes it through Spend to the rules, whose
 * record becomes the callback's answer. Prices are looked up on each call and not kept here.
 * Revives and the story check answer in the same way, while gaining and buying stamina each treat
 * the callback differently.
 */
#include "rules/facade/runs.h"

#include "data/config/config_values.h"
#include "data/config/game_config_manager.h"
#include "platform/app_store.h"
#include "rules/facade/local.h"
#include "rules/run_flow/run_flow.h"

namespace APIHelper {

using detail::Answer;

namespace {

// Shared by the story check and the plain mission start, so that the amount checked is the amount
// then spent.
int MissionStamina() {
    return DBHelper::GetConfigInt("stamina_mission", 5);
}

const GameConfigManager& Config() {
    return GameConfigManager::getInstance();
}

void Spend(int stamina, const Action<bool, int, BaseResponse>& callback) {
    Answer(callback, OfflineLogic::StartMission(stamina));
}

}  // namespace

void GainStamina(int amountGain, Action<bool, int, GainStaminaResponse> callback) {
    // Goes around Answer, which would report a failure for a record whose success field is 0.
    CallIfSet(callback, true, ErrorCode::NONE, OfflineLogic::GainStamina(amountGain));
}

void BuyStamina(int staminaId, const PurchaseItemData& data, Action<bool, int, BuyStaminaResponse> callback) {
    OfflineLogic::BuyStamina(staminaId, data, std::move(callback));
}

void UsingRevive(const std::string& location, Action<bool, int, UsingReviveResponse> callback) {
    Answer(callback, OfflineLogic::UsingRevive(location));
}

void UsingReviveRuby(int ruby, int revive_count, Action<bool, int, UsingReviveResponse> callback) {
    Answer(callback, OfflineLogic::UsingReviveRuby(ruby, revive_count));
}

void CheckStaminaStartStoryMission(Action<bool, int, BaseResponse> callback) {
    Answer(callback, OfflineLogic::CheckStaminaStory(MissionStamina()));
}

void StartMission(const DBWorldConfig& /*worldConfig*/, Action<bool, int, BaseResponse> callback) {
    Spend(MissionStamina(), callback);
}

void StartMission(const DBWorldConfig& /*worldConfig*/, const std::string& MissionStaminaCode,
                  Action<bool, int, BaseResponse> callback) {
    // The match is exact: any other code, the empty one included, costs the ordinary mission
    // price.
    Spend(MissionStaminaCode == "event_story_stamina" ? Config().CF_STORY_EVENT_STAMINA : MissionStamina(), callback);
}

void StartDailyChallenge(Action<bool, int, BaseResponse> callback) {
    Spend(DBHelper::GetConfigInt("stamina_daily_challenge", 5), callback);
}

void StartEventMission(Action<bool, int, BaseResponse> callback) {
    Spend(Config().CF_EVENT_STAMINA, callback);
}

void StartEventMissionWithDifficulty(EventDifficult difficulty, Action<bool, int, BaseResponse> callback) {
    switch (difficulty) {
        case EventDifficult::Easy:
            return Spend(Config().CF_EVENT_STAMINA_EASY, callback);
        case EventDifficult::Normal:
            return Spend(Config().CF_EVENT_STAMINA_NORMAL, callback);
        case EventDifficult::Hard:
            return Spend(Config().CF_EVENT_STAMINA_HARD, callback);
    }
    // Reached only by a value that is none of the three enumerators, since each case returns.
    Spend(10, callback);
}

void StartEventMissionFreeWithDifficulty(EventDifficult /*difficulty*/, Action<bool, int, BaseResponse> callback) {
    // A free run still passes through StartMission, with a price of 0, so the same rules answer it
    // as a paid one.
    Spend(0, callback);
}

void StartEndlessMode(Action<bool, int, BaseResponse> callback) {
    Spend(Config().CF_ENDLESS_STAMINA, callback);
}

}  // namespace APIHelper
