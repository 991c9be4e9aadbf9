#pragma once

#include <string>

#include "data/rewards/reward_type.h"
#include "engine/core/callback.h"
#include "engine/reflect/enum.h"
#include "home/topup/popup_stamina.h"

// What the player chose in the gold top-up.
GV_ENUM(BuyGoldResult, Ruby, Ads, Shop, Cancel);

// The popups that offer what the player is short of.
namespace PopupBuyGold {
void Show(int goldNeed, Action<BuyGoldResult> callback);
}
namespace PopupBuyRuby {
// `callback` runs once the popup is done with.
void Show(int rubyNeed, bool isIngame, Action<> callback);
}  // namespace PopupBuyRuby
namespace PopupNotEnoughResource {
void Show(int amountNeed, RewardType resourceType, Action<> goToAction, const std::string& nameCode);
}
