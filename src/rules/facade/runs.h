#pragma once

#include <string>

#include "data/enums/game_mode.h"
#include "engine/core/callback.h"
#include "rules/frame/responses.h"
#include "rules/shop/stamina.h"

struct DBWorldConfig;

// The stamina and revives of runs, answered as the backend would answer.
namespace APIHelper {

// Always answers success, also when the stamina was already full.
void GainStamina(int amountGain, Action<bool, int, GainStaminaResponse> callback);
// A stamina pack; `data` is the store's purchase of a pack sold for money. The rules answer the callback themselves.
void BuyStamina(int staminaId, const PurchaseItemData& data, Action<bool, int, BuyStaminaResponse> callback);
void UsingRevive(const std::string& location, Action<bool, int, UsingReviveResponse> callback);
void UsingReviveRuby(int ruby, int revive_count, Action<bool, int, UsingReviveResponse> callback);
// Whether the stamina pays for a story mission ("stamina_mission"), without taking it.
void CheckStaminaStartStoryMission(Action<bool, int, BaseResponse> callback);
// Spends "stamina_mission", or CF_STORY_EVENT_STAMINA for the code "event_story_stamina".
void StartMission(const DBWorldConfig& worldConfig, Action<bool, int, BaseResponse> callback);
void StartMission(const DBWorldConfig& worldConfig, const std::string& MissionStaminaCode,
                  Action<bool, int, BaseResponse> callback);
void StartDailyChallenge(Action<bool, int, BaseResponse> callback);
void StartEventMission(Action<bool, int, BaseResponse> callback);
// A difficulty outside the three costs 10.
void StartEventMissionWithDifficulty(EventDifficult difficulty, Action<bool, int, BaseResponse> callback);
void StartEventMissionFreeWithDifficulty(EventDifficult difficulty, Action<bool, int, BaseResponse> callback);
void StartEndlessMode(Action<bool, int, BaseResponse> callback);

}  // namespace APIHelper
