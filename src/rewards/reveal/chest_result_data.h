#pragma once

#include "data/rewards/base_reward_data.h"

// A granted reward as the chest-reveal popups show it.
struct ChestResultData : BaseRewardData {
    // The reveal offers no way to go to the chest.
    bool disableGoToChest = false;
    // The simple reveal offers to change the item.
    bool showBtnChange = false;
};
