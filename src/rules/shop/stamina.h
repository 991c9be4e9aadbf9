#pragma once

#include "engine/core/callback.h"
#include "rules/frame/responses.h"

struct DBPlayerStamina;
struct PurchaseItemData;

struct GainStaminaData {
    Shared<DBGameData> game_data;
};
using GainStaminaResponse = DataResponse<GainStaminaData>;

struct BuyStaminaData {
    int stamina_type = 0;
    int stamina_value = 0;
    Shared<DBGameData> game_data;
    Shared<DBPlayerStamina> player_stamina;  // the pack's purchases in this time frame
};
using BuyStaminaResponse = DataResponse<BuyStaminaData>;

// Stamina: what time gives back, and the packs bought with rubies, ads or money. A pack's purchases are counted per
// time frame ("stamina_time_frame" hours; the whole UTC day by default).
namespace OfflineLogic {

using StaminaCallback = Action<bool, int, BuyStaminaResponse>;

// Gives back up to `amountGain` counted stamina, never above the maximum. Always succeeds.
GainStaminaResponse GainStamina(int amountGain);

// Buys the pack `staminaId`. Ruby and ad packs add to counted stamina, with no cap; a money pack makes stamina
// unlimited, bought through the store unless `purchase` is a valid store purchase already. Refusals: too few rubies
// (RUBY_NOT_ENOUGH), the frame's ads used up (STAMINA_REACH_LIMIT), no such pack (STAMINA_NOT_FOUND). While stamina
// is unlimited a ruby or ad pack changes nothing and answers success with the unlimited type and a value of 0.
void BuyStamina(int staminaId, const PurchaseItemData& purchase, StaminaCallback callback);

// Saves the game and the pack's counter, queues both and reports success.
void CallSuccess(int staminaType, int staminaValue, const Shared<DBPlayerStamina>& playerStamina,
                 const Shared<DBGameData>& gameData, const StaminaCallback& callback);

}  // namespace OfflineLogic
