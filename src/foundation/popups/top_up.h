#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/reflect/enum.h"

enum class RewardType;

// What the player chose in the gold top-up.
GV_ENUM(BuyGoldResult, Ruby, Ads, Shop, Cancel);

// The popups that offer what the player is short of, for the layers below home that meet a shortage, such as the
// server's answer that gold or rubies ran out. Home draws them and registers how each opens before main.
namespace TopUp {

struct Openers {
    void (*buyGold)(int goldNeed, Action<BuyGoldResult> callback) = nullptr;
    void (*buyRuby)(int rubyNeed, bool isIngame, Action<> callback) = nullptr;
    void (*notEnoughResource)(int amountNeed, RewardType resourceType, Action<> goToAction,
                              const std::string& nameCode) = nullptr;
    void (*stamina)(const std::string& location, Action<> closeCallback) = nullptr;
};

void Register(const Openers& openers);

void BuyGold(int goldNeed, Action<BuyGoldResult> callback);
void BuyRuby(int rubyNeed, bool isIngame, Action<> callback);
void NotEnoughResource(int amountNeed, RewardType resourceType, Action<> goToAction, const std::string& nameCode);
// `location` names the screen that asks; `closeCallback` runs once the popup is done with.
void Stamina(const std::string& location, Action<> closeCallback);

}  // namespace TopUp
