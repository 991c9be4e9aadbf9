#pragma once

#include "data/rewards/base_response.h"

struct DBSkin;

namespace OfflineLogic {

// Buys a skin for skin buttons: the price and the shards it gives follow its rarity. A rarity that is not on sale is
// refused with NONE, and too few buttons with SKIN_NOT_ENOUGH_BUTTON. The buttons and shards are saved as they
// change; the caller saves the rest.
BaseRewardResponse BuySkin(const DBSkin& skin);

}  // namespace OfflineLogic
