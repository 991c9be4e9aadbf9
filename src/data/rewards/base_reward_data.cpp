/*
 * Merges and multiplies receipts of granted rewards, and turns a receipt into the flat list of
 * entries that the reward icons show. Merging and multiplying change the receipt in place, while
 * listing only reads it. Listing feeds each part of the receipt to one RewardEntries collector and
 * takes the finished list at the end.
 */
#include "data/rewards/base_reward_data.h"

#include "data/catalogue/alchemy/db_player_alchemy_stone_item.h"
#include "data/catalogue/equipment/db_equipment.h"
#include "data/catalogue/equipment/db_player_equipment_item.h"
#include "data/catalogue/equipment/equipment.h"
#include "data/catalogue/equipment/merge_material.h"
#include "data/enums/equipment_type.h"
#include "data/enums/item_rarity.h"
#include "data/rewards/reward_entries.h"

namespace {

// AddItem can give no entry, and then there is nothing to fill in. The special value comes from
// the equipment's configuration, not from the owned piece, and a piece without configuration
// leaves the entry's value as it was. The slot name is set for merge material alone.
void AddPiece(RewardEntries& entries, const DBPlayerEquipmentItem& piece) {
    ItemRewardData* entry = entries.AddItem(RewardType::equipment, piece.e_name_code, piece.rarity);
    if (!entry) return;
    entry->level = piece.level;
    entry->is_merge_material = EquipmentUtils::IsMergeMaterial(piece.e_name_code);
    if (entry->is_merge_material)
        entry->e_slot_type = EnumName(EquipmentUtils::GetMergeMaterialSlotType(piece.e_name_code));
    if (const auto config = DBHelper::GetEquipmentByNameCode(piece.e_name_code)) entry->special = config->special;
}

}  // namespace

// A null receipt adds nothing, and one without a level-up bundle leaves this receipt's bundle as
// it is.
void BaseRewardData::AddReward(const Shared<BaseRewardData>& other) {
    if (!other) return;
    AddAmounts(*other);
    Add(hero_upgrade, other->hero_upgrade);
    if (other->level_up_rewards) {
        // A copy, because an imported receipt shares this bundle with its source.
        level_up_rewards = level_up_rewards ? level_up_rewards->Clone() : MakeShared<OfferData>();
        level_up_rewards->AddOffer(other->level_up_rewards);
    }
    Append(equipments, other->equipments);
    Append(alchemy_stones, other->alchemy_stones);
    AddDict(chest_select_rarity, other->chest_select_rarity);
    AddDict(chest_S_select_rarity, other->chest_S_select_rarity);
}

// Only the kinds listed here and the equipment are multiplied; gold and rubies, for example, are
// not among them. The equipment list already holds one set, so a factor of 3 appends 2 more: two
// pieces become six.
void BaseRewardData::Multiple(int x) {
    if (x < 2) return;
    using Kind = RewardType;
    Scale(x, {Kind::hero_material, Kind::event_item, Kind::event_pieces, Kind::spin, Kind::rune, Kind::remove_ads});
    Append(equipments, equipments, x - 1);
}

// A negative stored count reads as 0. The setter stores its value unchanged, so the limit applies
// on reading only.
int BaseRewardData::GetChestSelectByRarity(ItemRarity rarity) const {
    return std::max(0, chest_select_rarity.GetOr(EnumName(rarity)));
}

int BaseRewardData::GetChestSSelectByRarity(ItemRarity rarity) const {
    return std::max(0, chest_S_select_rarity.GetOr(EnumName(rarity)));
}

// Replaces the count for this rarity and does not add to it.
void BaseRewardData::SetChestSelectByRarity(ItemRarity rarity, int value) {
    chest_select_rarity[EnumName(rarity)] = value;
}

void BaseRewardData::SetChestSSelectByRarity(ItemRarity rarity, int value) {
    chest_S_select_rarity[EnumName(rarity)] = value;
}

// The order of the calls is the order on screen, so moving a line moves its icons. That is why the
// named counters are added in several small groups and not in one call. A null receipt gives an
// empty list.
std::vector<ItemRewardData> BaseRewardData::GetListItemRewardData(const Shared<BaseRewardData>& data,
                                                                  RewardResultType type) {
    if (!data) return {};
    using Kind = RewardType;
    const BaseRewardData& reward = *data;
    RewardEntries entries;
    for (const auto& [hero, count] : reward.shards) entries.AddShards(hero, count);
    entries.AddChestsOfChoice(Kind::equipment, reward.chest_select_rarity);
    entries.AddChestsOfChoice(Kind::equipment, reward.chest_S_select_rarity, 1);
    for (const auto& piece : reward.equipments) AddPiece(entries, *piece);
    for (const auto& stone : reward.alchemy_stones)
        entries.AddItem(Kind::alchemy_stone, stone->e_name_code, stone->rarity);
    entries.AddNamedCounters(reward, {Kind::hero_material});
    entries.Add(Kind::hero_upgrade, reward.hero_upgrade, "", "hero_upgrade");
    for (const auto& [hero, count] : reward.heroes) entries.AddHero(hero, 1);
    entries.AddNamedCounters(reward, {Kind::rune});
    entries.AddMaterials(reward.material);
    entries.AddNamedCounters(reward, {Kind::medal});
    entries.AddElements(reward.element);
    entries.AddNamedCounters(reward, {Kind::gold, Kind::event_item, Kind::spin});
    entries.Add(Kind::event_pieces, reward.puzzle_piece, "", "event_item");
    entries.AddNamedCounters(reward,
                             {Kind::health_kit, Kind::exp, Kind::ruby, Kind::revive, Kind::stamina, Kind::trophy});
    entries.AddTokens(reward);

    // The converted view swaps the granted skins for the result of the conversion and adds the
    // buttons gained by it. With 5 buttons granted and 20 from conversion, it shows 25, while the
    // original view shows 5.
    const bool converted = type == RewardResultType::Converted;
    entries.AddSkins(converted ? reward.skins_result : reward.skins);
    entries.Add(Kind::skin_button, reward.skin_button + (converted ? reward.skin_button_converted : 0), "",
                "skin_button");
    return entries.Take();
}
