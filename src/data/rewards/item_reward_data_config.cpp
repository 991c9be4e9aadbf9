/*
 * Turns the rows of a configured reward list into bundles. Each row is parsed into the entry it
 * extends and converted by the shared code, and then the kinds and fields which that code does not
 * cover are added. Loot-table rows go to a registered draw function instead.
 */
#include "data/rewards/item_reward_data_config.h"

#include "data/rewards/offer_data.h"

namespace {

// Set once, before main, by the rewards.
constinit ItemRewardDataConfig::GachaDraw gGachaDraw = nullptr;

}  // namespace

// The pointer is constant-initialised, so a registration made during static initialisation is not
// overwritten later. It must happen before a gacha_box row is converted, because the conversion
// calls the pointer directly.
void ItemRewardDataConfig::SetGachaDraw(GachaDraw draw) {
    gGachaDraw = draw;
}

// The name and count are overwritten from name_code and amount each time, so change those two, not
// the inherited fields.
void ItemRewardDataConfig::Normalize() {
    type = ParseEnum<RewardType>(item_type).value_or(RewardType::gold);
    ItemRewardData::Normalize();
    e_name_code = name_code;
    count = amount;
}

Shared<OfferData> ItemRewardDataConfig::ConvertToOfferData() {
    Normalize();
    if (type == RewardType::gacha_box) return gGachaDraw(name_code);

    const Shared<OfferData> offer = MakeBundle();
    if (type == RewardType::shard) {
        // The default is written back to the row, so later passes see "random" as its name. A hero
        // without a name, by contrast, gives an empty bundle.
        if (name_code.empty()) name_code = "random";
        offer->shards[name_code] = count;
    } else if (type == RewardType::hero && !name_code.empty()) {
        offer->heroes[name_code] = count;
    } else if (type == RewardType::equipment) {
        for (EquipmentItem& piece : offer->equipments) {
            piece.slot_type = e_slot_type;
            piece.is_merge_material = is_merge_material;
        }
    }
    return offer;
}

ItemRewardDataConfig ItemRewardDataConfig::Clone() const {
    ItemRewardDataConfig copy = *this;
    copy.Normalize();
    return copy;
}

Shared<OfferData> ItemRewardDataConfig::ConvertListRewardConfigToOfferData(RewardList& rows) {
    const auto offer = MakeShared<OfferData>();
    for (ItemRewardDataConfig& row : rows) {
        // Converting normalises again, and only that second pass knows the name and so finds a special piece.
        row.Normalize();
        offer->AddOffer(row.ConvertToOfferData());
    }
    return offer;
}

Shared<OfferData> ItemRewardDataConfig::ConvertListRewardConfigToOfferData(const RewardList& rows) {
    // The copy keeps the caller's rows unchanged, and being non-const it selects the other
    // overload, not this one again.
    RewardList copy = rows;
    return ConvertListRewardConfigToOfferData(copy);
}
