#pragma once

#include <string>
#include <vector>

#include "data/rewards/offer_data.h"

enum class ItemRarity;
struct DBGameData;
struct DBPlayerAlchemyStoneItem;
struct DBPlayerEquipmentItem;
struct DBPlayerHero;

// Skins as they were granted, or after surplus shards became buttons.
GV_ENUM(RewardResultType, Original, Converted);

// The receipt of a grant: what the player was given, for the reveal screens and for storing the new records.
struct BaseRewardData : RewardAmounts {
    Shared<DBGameData> game_data;
    OrderedMap<std::string, int> shard_inc;  // without the shards given in place of a hero already owned
    std::vector<Shared<DBPlayerEquipmentItem>> equipments;
    std::vector<Shared<DBPlayerAlchemyStoneItem>> alchemy_stones;
    std::vector<Shared<DBPlayerHero>> unlock_heros;
    int hero_upgrade = 0;
    bool is_next_level = false;
    Shared<OfferData> level_up_rewards = MakeShared<OfferData>();  // a grant without a level-up leaves none
    OrderedMap<std::string, int> tokens;
    int stamina_type = 1;
    int arena_token = 0;
    int arena_ticket = 0;
    int shop_token = 0;
    OrderedMap<std::string, int> skins_result;  // the shards now held, or 0 for a skin that was already unlocked
    int skin_button_converted = 0;
    OrderedMap<std::string, int> chest_select_rarity;  // by rarity name
    OrderedMap<std::string, int> chest_S_select_rarity;

    virtual ~BaseRewardData() = default;

    void AddReward(const Shared<BaseRewardData>& other);
    // Factors below 2 change nothing.
    void Multiple(int x);
    void ImportFrom(const BaseRewardData& other) { *this = other; }

    int GetChestSelectByRarity(ItemRarity rarity) const;
    int GetChestSSelectByRarity(ItemRarity rarity) const;
    void SetChestSelectByRarity(ItemRarity rarity, int value);
    void SetChestSSelectByRarity(ItemRarity rarity, int value);

    // What the reward icons show, in display order.
    static std::vector<ItemRewardData> GetListItemRewardData(const Shared<BaseRewardData>& data,
                                                             RewardResultType type = RewardResultType::Original);
};
