#pragma once

#include <string>

#include "data/rewards/reward_type.h"
#include "engine/core/shared.h"
#include "engine/reflect/fields.h"

struct DropItemData;
struct OfferData;

// What one reward icon shows.
struct ItemRewardData {
    RewardType type = RewardType::gold;
    int itemId = 0;  // the id of an element
    std::string hero_name_code;
    std::string e_name_code;        // the piece, stone, material, hero, skin or boost
    std::string display_name_code;  // what the icon finds its picture and text under
    bool hide_equipment = false;
    int count = 0;
    float value = 0;  // the size of a boost or of a drop
    int level = 0;
    int rarity = 0;
    int special = 0;
    std::string chestType;
    std::string tokenName;  // the kind of a key
    int stamina_type = 1;
    bool hide_count = false;
    bool random_item = false;
    bool select_item = false;
    bool is_merge_material = false;
    std::string e_slot_type;

    GV_FIELDS(type, itemId, hero_name_code, e_name_code, display_name_code, hide_equipment, count, value, level, rarity,
              special, chestType, tokenName, stamina_type, hide_count, random_item, select_item, is_merge_material,
              e_slot_type);

    ItemRewardData() = default;
    ItemRewardData(RewardType kind, int amount) : type(kind), count(amount) {}
    virtual ~ItemRewardData() = default;

    // Special pieces are at least epic; merge material has no level and is never special.
    virtual void Normalize();
    // A bundle of this one item, empty for a kind that does not convert. Normalises first.
    virtual Shared<OfferData> ConvertToOfferData();
    void ConvertFromDropData(const DropItemData& drop);

    // A pick-one chest that the player still has to open.
    bool IsConsumableItem() const;
    // In the player's language.
    std::string GetRewardName() const;

protected:
    // The conversion of the kinds that entries and configured rows share.
    Shared<OfferData> MakeBundle();
};
