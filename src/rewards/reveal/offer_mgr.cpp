/*
 * Turns rewards into icons under a grid. Bundles are listed by OfferData itself, while a chest's
 * grant is listed here by EntriesOf; both then make their icons through AddIcon. A fill destroys
 * the grid's old icons first, so refs kept from an earlier fill must not be used after the next
 * one. Only ShowOneItem reuses an icon that already exists.
 */
#include "rewards/reveal/offer_mgr.h"

#include "data/catalogue/equipment/db_equipment.h"
#include "data/catalogue/equipment/db_player_equipment_item.h"
#include "data/catalogue/equipment/equipment.h"
#include "data/rewards/offer_data.h"
#include "engine/scene/prefab.h"
#include "rewards/icons/item_reward.h"
#include "rewards/reveal/chest_result_data.h"

namespace OfferMgr {
namespace {

using enum RewardType;

// Counters of a grant in the order that its grid lists them, between the shards and the heroes, and after them.
struct Counter {
    // Points at a field of the amounts rather than holding a number, so one constant table serves
    // every grant.
    int RewardAmounts::* amount;
    RewardType type;
};
// The order of this table is the order on screen. Stamina must stay in it, as EntriesOf looks its
// entry up again afterwards.
constexpr Counter kBeforeHeroes[] = {
    {&RewardAmounts::gold, gold},           {&RewardAmounts::ruby, ruby},
    {&RewardAmounts::exp, RewardType::exp}, {&RewardAmounts::revive, revive},
    {&RewardAmounts::stamina, stamina},     {&RewardAmounts::hero_material, hero_material}};

// A counter of zero or less gets no icon.
void Add(std::vector<ItemRewardData>& entries, RewardType type, int count) {
    if (count > 0) entries.emplace_back(type, count);
}

// The order of the steps is the order of the icons. Shards, heroes and tokens are listed whatever
// their count, while materials, elements, keys and skins need a count of at least 1.
std::vector<ItemRewardData> EntriesOf(const ChestResultData& result) {
    std::vector<ItemRewardData> entries;
    // One icon for each piece, so two equal pieces show as two icons instead of one with a count
    // of 2.
    for (const Shared<DBPlayerEquipmentItem>& piece : result.equipments) {
        ItemRewardData& entry = entries.emplace_back(equipment, 1);
        entry.e_name_code = piece->e_name_code;
        entry.level = piece->level;
        entry.rarity = piece->rarity;
        // The owned record keeps no grade of its own: the catalogue's piece says whether it is an S piece.
        if (const Shared<DBEquipment> row = DBHelper::GetEquipmentByNameCode(piece->e_name_code))
            entry.special = row->special;
    }
    for (const auto& [hero, count] : result.shards) entries.emplace_back(shard, count).e_name_code = hero;
    for (const Counter& counter : kBeforeHeroes) Add(entries, counter.type, result.*counter.amount);
    if (result.stamina > 0) {
        // The search can't fail: stamina above zero means that the loop above has just added its
        // entry. The kind of stamina is a separate field, which the plain counter table can't
        // carry.
        const auto found = std::ranges::find(entries, stamina, &ItemRewardData::type);
        found->stamina_type = result.stamina_type;
    }
    Add(entries, hero_upgrade, result.hero_upgrade);
    // The type is written in full because the loop's own `hero`, the name code, hides the
    // enumerator.
    for (const auto& [hero, count] : result.heroes) entries.emplace_back(RewardType::hero, count).e_name_code = hero;
    Add(entries, rune, result.rune);
    Add(entries, trophy, result.trophy);
    Add(entries, arena_token, result.arena_token);
    Add(entries, arena_ticket, result.arena_ticket);
    for (const auto& [name, count] : result.tokens) entries.emplace_back(token, count).tokenName = name;
    Add(entries, shop_token, result.shop_token);
    for (const auto& [name, count] : result.material) {
        if (count >= 1) entries.emplace_back(material, count).e_name_code = name;
    }
    Add(entries, medal, result.medal);
    Add(entries, event_item, result.event_item);
    Add(entries, event_pieces, result.puzzle_piece);
    for (const auto& [id, count] : result.element) {
        if (count >= 1) entries.emplace_back(element, count).itemId = id;
    }
    Add(entries, health_kit, result.healthKit);
    Add(entries, bp_token, result.bp_token);
    Add(entries, challenge_token, result.challenge_token);
    Add(entries, daily_quest_token, result.daily_quest_token);
    Add(entries, weekly_quest_token, result.weekly_quest_token);
    Add(entries, season_event_token, result.season_event_token);
    Add(entries, season_event_coin, result.season_event_coin);
    for (const auto& [name, value] : result.bp_boost) {
        if (value <= 0) continue;
        // A boost carries its size in `value` and keeps a count of 0: a boost of 20 becomes count
        // 0, value 20. That is why it can't go through Add, which would drop it.
        ItemRewardData& entry = entries.emplace_back(bp_boost, 0);
        entry.e_name_code = name;
        entry.value = value;
    }
    // Keys have no field of their own in an entry; their kind travels in `tokenName`, as a token's
    // name does.
    for (const auto& [kind, count] : result.keys) {
        if (count >= 1) entries.emplace_back(key, count).tokenName = kind;
    }
    for (const auto& [name, count] : result.skins) {
        if (count < 1) continue;
        ItemRewardData& entry = entries.emplace_back(skin, count);
        entry.e_name_code = name;
        entry.display_name_code = name;
    }
    return entries;
}

// Each icon gets its own copy of the handler, set before the data as in the tooltip's fill.
ItemReward& AddIcon(Node& grid, const ItemRewardData& entry, const ClickAction& click) {
    ItemReward& icon = CreateRewardItem(grid);
    icon.OnClickAction = click;
    icon.SetData(entry);
    return icon;
}

}  // namespace

// The icon is a child of the grid, so the returned reference is good only until the grid is
// emptied.
ItemReward& CreateRewardItem(Node& grid) {
    return Prefab<ItemReward>::Load(ItemReward::kTemplate).Instantiate({.parent = &grid});
}

void Show(const Shared<OfferData>& bundle, Node& grid, bool hideCount, ClickAction click) {
    ShowReturnList(bundle, grid, hideCount, std::move(click));
}

std::vector<Ref<ItemReward>> ShowReturnList(const Shared<OfferData>& bundle, Node& grid, bool hideCount,
                                            ClickAction click) {
    grid.DestroyChildren();
    std::vector<Ref<ItemReward>> icons;
    for (ItemRewardData& entry : OfferData::GetListItemRewardData(bundle)) {
        entry.hide_count = hideCount;
        // Only skins take the bundle's random flag. The bundle is read only when it has listed an
        // entry, so a null one, which lists none, is never dereferenced here.
        if (entry.type == skin) entry.random_item = bundle->EnableRandom;
        icons.emplace_back(AddIcon(grid, entry, click));
    }
    return icons;
}

// Without a bundle, an icon or an entry, the icon keeps what it showed. The tap handler is left as
// it was in every case.
void ShowOneItem(const Shared<OfferData>& bundle, const Ref<ItemReward>& icon, bool /*animate*/) {
    if (!bundle || !icon) return;
    const std::vector<ItemRewardData> entries = OfferData::GetListItemRewardData(bundle);
    if (!entries.empty()) icon->SetData(entries.front());
}

// Unlike the bundle's fill, this sets neither `hide_count` nor `random_item`, so the entries keep
// their defaults.
std::vector<Ref<ItemReward>> ShowChestResult(Node& grid, const ChestResultData& result, ClickAction click) {
    grid.DestroyChildren();
    std::vector<Ref<ItemReward>> icons;
    for (const ItemRewardData& entry : EntriesOf(result)) icons.emplace_back(AddIcon(grid, entry, click));
    return icons;
}

}  // namespace OfferMgr
