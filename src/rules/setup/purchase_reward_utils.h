#pragma once

#include <string>

// The follow-up rewards of a store purchase. The backend delivers them, possibly later, so nothing is granted here.
namespace PurchaseRewardUtils {

// Queues what the product's row gives (the "default" row for a product without one): its first reward, a random
// one, or all of them `delay` seconds apart.
void UpdatePurchase(const std::string& productId);
// Queues one reward text for delivery after `delay` seconds.
void GetReward(const std::string& rewardText, int delay);

}  // namespace PurchaseRewardUtils
