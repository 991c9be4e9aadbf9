#include <cstdlib>

#include "data/rewards/item_reward_data_config.h"

// Reward rows have virtual functions, whose real bodies would pull the whole game into the packer. It only reads and
// writes their fields.

void ItemRewardData::Normalize() {
    std::abort();
}

Shared<OfferData> ItemRewardData::ConvertToOfferData() {
    std::abort();
}

void ItemRewardDataConfig::Normalize() {
    std::abort();
}

Shared<OfferData> ItemRewardDataConfig::ConvertToOfferData() {
    std::abort();
}
