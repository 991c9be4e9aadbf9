#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/rewards/item_reward_data.h"
#include "data/rewards/offer_items.h"
#include "data/rewards/reward_amounts.h"
#include "engine/core/shared.h"
#include "engine/reflect/fields.h"

// The reward bundle: whatever a feature gives, it expresses as one of these and hands to the grant. Its JSON text is
// stored in saved runs and mail and comes from the backend, so its keys and their order are fixed.
struct OfferData : RewardAmounts {
    std::vector<EquipmentItem> equipments;
    std::vector<AlchemyStoneItem> alchemy_stones;
    bool EnableRandom = false;  // its skins were drawn at random

    GV_FIELDS(exp, gold, ruby, revive, stamina, hero_material, trophy, healthKit, medal, bp_token, skin_button,
              event_item, puzzle_piece, spin, challenge_token, rune, daily_quest_token, weekly_quest_token,
              season_event_token, season_event_coin, remove_ads, mini_event_monopoly_token,
              mini_event_monopoly_elective_dice, mini_event_whackamole_token, keys, skins, bp_boost, shards, equipments,
              material, element, heroes, alchemy_stones, EnableRandom);

    Shared<OfferData> Clone() const { return ShareCopy(*this); }

    // Leaves bp_token as it is, and takes over the other's EnableRandom.
    void AddOffer(const OfferData& other);
    void AddOffer(const Shared<OfferData>& other);
    // Factors below 2 change nothing, and remove_ads is never scaled.
    void Multiple(int x);
    // Only good for asking whether there is anything to show. Heroes and bp_token do not count.
    int CountItems() const;

    // What the reward icons show, in display order. Unnamed items of one rarity share an entry.
    std::vector<ItemRewardData> GetListItems() const;
    static std::vector<ItemRewardData> GetListItemRewardData(const Shared<OfferData>& offer);

    std::string ToString() const;
    // Throws JsonError for a text that is not a bundle.
    static Shared<OfferData> FromString(std::string_view text);

    bool operator==(const OfferData&) const = default;
};
