#pragma once

#include <string>
#include <vector>

#include "data/rewards/item_reward_data.h"

// One row of a table's reward list. Normalising fills in the entry that it extends.
struct ItemRewardDataConfig : ItemRewardData {
    std::string item_type;  // a RewardType's name or number; anything else means gold
    std::string name_code;
    int amount = 0;

    GV_FIELDS_AFTER(ItemRewardData, item_type, name_code, amount);

    void Normalize() override;
    // A loot-table row rolls anew each time, and gives no bundle when the roll does not.
    Shared<OfferData> ConvertToOfferData() override;
    // A normalised copy.
    ItemRewardDataConfig Clone() const;

    // How a loot-table row rolls: the rewards register their draw before main, so that the rows sit below it.
    using GachaDraw = Shared<OfferData> (*)(const std::string& boxId);
    static void SetGachaDraw(GachaDraw draw);

    // One bundle for the whole list, never absent. Rows that can be changed are left normalised.
    static Shared<OfferData> ConvertListRewardConfigToOfferData(std::vector<ItemRewardDataConfig>& rows);
    static Shared<OfferData> ConvertListRewardConfigToOfferData(const std::vector<ItemRewardDataConfig>& rows);
};

using RewardList = std::vector<ItemRewardDataConfig>;
