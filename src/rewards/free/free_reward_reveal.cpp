#include "rewards/free/free_reward_reveal.h"

#include "data/rewards/base_reward_data.h"
#include "engine/scene/message_bus.h"
#include "foundation/events/game_event.h"
#include "rewards/reveal/reward_shower.h"

namespace FreeRewards {

void RefreshCurrencyHeader() {
    // The home's header hears it too, and redraws the level and the stamina beside the wallets.
    MessageBus::Post(GameConstants::GameEvent::UPDATE_MONEY);
}

Task<> RevealGranted(Shared<BaseRewardData> reward) {
    if (!reward) co_return;
    co_await RewardShower(std::move(reward), true).ShowReward(true);
}

}  // namespace FreeRewards
