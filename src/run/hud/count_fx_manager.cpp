#include "run/hud/count_fx_manager.h"

#include "rewards/icons/item_reward.h"

namespace CountFXManager {

bool ShowFXCountRewards(Node& parent) {
    // TODO(run): fly the gold, experience, rubies, stamina and token counts of these icons to the wallet.
    return !parent.GetAllInChildren<ItemReward>().empty();
}

}  // namespace CountFXManager
