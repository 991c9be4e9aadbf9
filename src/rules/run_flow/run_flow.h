#pragma once

#include <string>

#include "rules/frame/responses.h"

struct DBEvent;
struct MerchantData;

// What a run costs on its way: the stamina of a start, an event's attempts and recharges, the merchant, paid perk
// rerolls and revives. Every refusal leaves the save as it was.
namespace OfflineLogic {

// Whether the stamina pays for a story mission, without taking it.
BaseResponse CheckStaminaStory(int staminaCost);
BaseResponse StartMission(int staminaCost);
// An attempt of an event world: limited per day, then paid in stamina.
BaseResponse StartEvent(const DBEvent& event);
// Buys back the day's attempts, as often as the event allows.
BaseResponse RechargeEvent(const DBEvent& event);
// A perk is the run's to give, so buying one only pays.
BaseRewardResponse BuyMerchant(const MerchantData& offer);

BaseResponse CheckRubyReroll(int rubyPrice);
BaseResponse DoRerollRuby(int count, int rubyPrice);
BaseResponse DoClaimAllPerksRuby(int count, int rubyPrice);

// Uses up a held revive; at none it stays at none.
UsingReviveResponse UsingRevive(const std::string& location);
// The `reviveNumber`th revive of the run, bought with rubies.
UsingReviveResponse UsingReviveRuby(int rubyPrice, int reviveNumber);

}  // namespace OfflineLogic
