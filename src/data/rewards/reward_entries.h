#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "data/rewards/item_reward_data.h"
#include "data/rewards/reward_amounts.h"

// Builds a display list, for a bundle, a receipt or the inventory. Each adder leaves out what there is none of.
class RewardEntries {
public:
    using Counts = OrderedMap<std::string, int>;

    // Null when the count is below 1. The entry stays valid until the next is added.
    ItemRewardData* Add(RewardType type, int count, std::string nameCode = "", std::string displayName = "");
    void AddCounters(const RewardAmounts& amounts, std::initializer_list<RewardType> types);
    // The same, each under the name of its kind.
    void AddNamedCounters(const RewardAmounts& amounts, std::initializer_list<RewardType> types);

    ItemRewardData* AddShards(const std::string& hero, int count);
    // Shown whatever the count.
    void AddHero(const std::string& hero, int count);
    // One piece or stone. An unnamed one is only counted, and gives null, when one of its rarity and grade came before.
    ItemRewardData* AddItem(RewardType type, const std::string& nameCode, int rarity, int special = 0);
    void AddChestsOfChoice(RewardType type, const Counts& byRarityName, int special = 0);
    void AddMaterials(const Counts& materials);
    void AddElements(const OrderedMap<int, int>& elements);
    // The tokens of passes, quests and events, then boosts and keys.
    void AddTokens(const RewardAmounts& amounts);
    void AddSkins(const Counts& skins, bool random = false);

    std::vector<ItemRewardData> Take() { return std::move(m_Entries); }

private:
    ItemRewardData& Append(RewardType type, int count, std::string nameCode, std::string displayName);

    std::vector<ItemRewardData> m_Entries;
};
