#pragma once

#include "engine/core/shared.h"
#include "rules/frame/operation.h"

struct OfferData;

// The gift of a player who comes back after a long absence ("comeback_time", "7d" by default) since the game was last
// left or tested. A gift earned stays due in the save until it is taken, so quitting before the tap loses nothing.
namespace ComebackUtils {

inline constexpr char kLocation[] = "comeback_gift";

// Passes when the absence since the stored time is at least "comeback_time"; stores the device's now either way.
bool CheckComeback();
// Runs the test; a pass makes the gift due, and that is on disk at once. True while a gift is due.
bool EarnGift();
// Shows the gift popup when EarnGift; true when it shows.
bool CheckShowComebackGift();
bool IsGiftDue();
// The gift of "comeback_reward", one bundle; none when that names no reward.
Shared<OfferData> GiftBundle();
// Grants the gift once for each pass of the test: marked, granted and saved before anything is shown.
BaseRewardResponse ClaimGift();

}  // namespace ComebackUtils
