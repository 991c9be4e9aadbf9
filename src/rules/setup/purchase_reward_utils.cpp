/*
 * Turns a bought product into queued reward deliveries. UpdatePurchase picks reward texts by the
 * row's type, and GetReward parses each one and queues it as its own task.
 */
#include "rules/setup/purchase_reward_utils.h"

#include "backend/tasks/task_creator.h"
#include "data/offers/purchase_reward.h"
#include "engine/core/random.h"
#include "engine/reflect/json.h"
#include "foundation/util/simple_log.h"
#include "foundation/util/string_utils.h"
#include "rules/loot/reward_words.h"

namespace PurchaseRewardUtils {

void UpdatePurchase(const std::string& productId) {
    const auto row = DBHelper::GetPurchaseReward(productId);
    if (!row) return;
    const std::vector<std::string> rewards = StringUtils::Split(row->reward_list, ',');
    // Guards the cases below, which take the first or a random element and need at least one.
    if (rewards.empty()) return;
    switch (row->type) {
        case 0:
            GetReward(rewards.front(), row->delay);
            break;
        case 1:
            GetReward(Random::Pick(rewards), row->delay);
            break;
        case 2:
            // The delay is multiplied by the position, so the first reward goes out with none: a
            // delay of 60 and three rewards give 0, 60 and 120.
            for (size_t i = 0; i < rewards.size(); ++i) GetReward(rewards[i], row->delay * static_cast<int>(i));
            break;
        // A row of another type queues nothing.
        default:
            break;
    }
}

void GetReward(const std::string& rewardText, int delay) {
    const PurchaseRewardData reward{.rewards = GachaManager::GetBPOffer(rewardText), .delay = delay};
    SimpleLog::Log(ToJson(reward));
    SimpleLog::Log("Reward delay", delay);
    TaskCreator::AddTaskUpdatePurchaseReward(reward);
}

}  // namespace PurchaseRewardUtils
