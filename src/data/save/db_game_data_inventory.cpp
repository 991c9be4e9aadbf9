/*
 * Flattens the row's holdings into one reward list, in a fixed order from keys to materials.
 * `data` is dereferenced unchecked, so Normalize must have run on a row that may lack it.
 */
#include "data/rewards/reward_entries.h"
#include "data/save/db_game_data.h"
#include "data/save/db_user_property.h"

std::vector<ItemRewardData> DBGameData::GetListInventoryItems() const {
    RewardEntries entries;
    for (const auto& [kind, count] : data->keys) {
        // Add can return null, so the kind is written as tokenName only when there is an entry to
        // hold it.
        if (ItemRewardData* key = entries.Add(RewardType::key, count, kind)) key->tokenName = kind;
    }
    entries.Add(RewardType::revive, revive);
    entries.Add(RewardType::hero_material, data->hero_material);
    entries.Add(RewardType::rune, data->rune);
    for (const auto& [hero, count] : data->shards) entries.Add(RewardType::shard, count, hero);
    entries.AddChestsOfChoice(RewardType::equipment, data->chest_S_select_rarity, 1);
    entries.AddChestsOfChoice(RewardType::equipment, data->chest_select_rarity);
    entries.AddChestsOfChoice(RewardType::alchemy_stone, data->chest_select_alchemy_rarity);
    for (const auto& [name, count] : data->material) entries.Add(RewardType::material, count, name);
    return entries.Take();
}
