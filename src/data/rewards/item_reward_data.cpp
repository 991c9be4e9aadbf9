/*
 * Brings a single reward entry into a consistent state and converts it into a bundle that can be
 * granted. Normalising comes first, because the bundle copies the entry's special, level and
 * rarity values. Building the bundle is a separate step, which configured rows reuse after
 * normalising by their own rules.
 */
#include "data/rewards/item_reward_data.h"

#include <algorithm>

#include "data/catalogue/equipment/db_equipment.h"
#include "data/catalogue/equipment/equipment.h"
#include "data/enums/item_rarity.h"
#include "data/rewards/drop_item_data.h"
#include "data/rewards/offer_data.h"

namespace {

using enum RewardType;

// The counters that a single item can pay. The others come only from loot tables and runs.
constexpr RewardType kPayableCounters[] = {gold,
                                           RewardType::exp,
                                           ruby,
                                           hero_material,
                                           revive,
                                           stamina,
                                           challenge_token,
                                           rune,
                                           daily_quest_token,
                                           weekly_quest_token,
                                           season_event_token,
                                           season_event_coin,
                                           remove_ads,
                                           mini_event_monopoly_token,
                                           mini_event_monopoly_elective_dice,
                                           mini_event_whackamole_token};

}  // namespace

// The order matters. The configured special value is looked up first, so that it can raise the
// rarity, and merge material is cleared last, so that no looked-up value survives on it. Taking
// the maximum keeps a rarity that is already above Epic.
void ItemRewardData::Normalize() {
    if (special < 1 && type == equipment && !e_name_code.empty()) {
        const auto config = DBHelper::GetEquipmentByNameCode(e_name_code);
        if (config && config->special >= 1) special = config->special;
    }
    if (special >= 1) rarity = std::max(rarity, static_cast<int>(ItemRarity::Epic));
    if (is_merge_material) {
        level = 0;
        special = 0;
    }
}

Shared<OfferData> ItemRewardData::ConvertToOfferData() {
    Normalize();
    return MakeBundle();
}

Shared<OfferData> ItemRewardData::MakeBundle() {
    const auto offer = MakeShared<OfferData>();
    // A negative count would turn into a huge unsigned size, so it is raised to 0 and gives no
    // pieces.
    const size_t copies = std::max(count, 0);
    // The counter found for the kind is dereferenced directly, so a kind may join the payable list
    // only if FindRewardCounter knows it.
    if (std::ranges::count(kPayableCounters, type) > 0) {
        (*offer).*FindRewardCounter(type) = count;
    } else if (type == equipment || type == equipment_special) {
        // This also changes the entry itself: after the conversion, an entry of level 0 stays at
        // level 1. Equipment is stored as separate pieces, so a count of 3 makes three identical
        // ones.
        level = std::max(level, 1);
        offer->equipments.assign(copies, {.e_name_code = e_name_code,
                                          .special = type == equipment_special ? 1 : special,
                                          .level = level,
                                          .rarity = rarity,
                                          .select_item = select_item});
    } else if (type == alchemy_stone) {
        offer->alchemy_stones.assign(copies,
                                     {.e_name_code = e_name_code, .rarity = rarity, .select_item = select_item});
    } else if (type == material) {
        offer->material["random"] = count;
    } else if (type == key && !tokenName.empty()) {
        offer->keys[tokenName] = count;
    }
    return offer;
}

// Fields other than these three keep their values, so a reused entry still carries its old names
// and rarity.
void ItemRewardData::ConvertFromDropData(const DropItemData& drop) {
    type = drop.type;
    count = drop.count;
    value = drop.value;
}

// Once a piece or stone has a name, the choice is made and the answer is false, even if
// select_item is still set.
bool ItemRewardData::IsConsumableItem() const {
    return (type == equipment || type == alchemy_stone) && e_name_code.empty() && select_item;
}
