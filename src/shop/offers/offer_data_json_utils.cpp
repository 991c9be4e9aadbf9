#include "shop/offers/offer_data_json_utils.h"

#include "data/rewards/item_reward_data_config.h"
#include "data/rewards/offer_data.h"
#include "engine/reflect/json.h"

void OfferDataJsonUtils::ConvertToOfferData() {
    if (input.empty()) return;
    // Our own content: a key that no reward row has is a slip of the pen.
    RewardList rows = FromJson<RewardList>(input, JsonRules::Strict);
    if (rows.empty()) return;
    output = ItemRewardDataConfig::ConvertListRewardConfigToOfferData(rows)->ToString();
}
