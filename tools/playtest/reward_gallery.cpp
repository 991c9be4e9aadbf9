// Reward icons of every kind, and the reward screens, as scenes to look at after a change to their art.

#include "data/catalogue/equipment/db_player_equipment_item.h"
#include "data/enums/item_rarity.h"
#include "data/rewards/base_reward_data.h"
#include "data/rewards/offer_data.h"
#include "engine/scene/scenes.h"
#include "foundation/kit/kit.h"
#include "rewards/chests/popup_chest_open.h"
#include "rewards/chests/popup_chest_select_item.h"
#include "rewards/icons/item_reward.h"
#include "rewards/icons/popup_tooltip_item_reward.h"
#include "rewards/reveal/offer_mgr.h"
#include "rewards/reveal/reward_shower.h"

using namespace kit;

namespace {

using enum RewardType;

// Covers the kinds that are told by a count, a name and a rarity. Those that need another field,
// such as a key's `tokenName` or a chest's `chestType`, are completed or built by hand in
// EveryKind.
ItemRewardData Entry(RewardType type, int count, std::string_view name = {}, int rarity = 0) {
    ItemRewardData entry(type, count);
    entry.e_name_code = name;
    entry.rarity = rarity;
    return entry;
}

// The sample data for the icon scene. Several kinds appear both with a name and without, such as
// 12 shards of `Knight` and 5 shards of no hero, and equipment comes in several rarities, because
// the icon is given different data in each case. `RewardType::exp` is written in full as the plain
// name can clash with the C library's function.
std::vector<ItemRewardData> EveryKind() {
    std::vector<ItemRewardData> entries = {Entry(gold, 150'000),
                                           Entry(ruby, 380),
                                           Entry(RewardType::exp, 1200),
                                           Entry(stamina, 1),
                                           Entry(stamina, 30),
                                           Entry(shard, 12, "Knight"),
                                           Entry(shard, 5),
                                           Entry(hero, 1, "Knight"),
                                           Entry(hero_material, 40),
                                           Entry(hero_upgrade, 2),
                                           Entry(material, 6, "weapon"),
                                           Entry(material, 4, "boots"),
                                           Entry(material, 3),
                                           Entry(revive, 1),
                                           Entry(health_kit, 2),
                                           Entry(trophy, 20),
                                           Entry(arena_token, 5),
                                           Entry(arena_ticket, 1),
                                           Entry(shop_token, 50),
                                           Entry(bp_token, 100),
                                           Entry(skin_button, 3),
                                           Entry(event_item, 8),
                                           Entry(spin, 2),
                                           Entry(event_pieces, 4),
                                           Entry(challenge_token, 10),
                                           Entry(rune, 3),
                                           Entry(daily_quest_token, 20),
                                           Entry(weekly_quest_token, 40),
                                           Entry(season_event_token, 15),
                                           Entry(season_event_coin, 250),
                                           Entry(remove_ads, 1),
                                           Entry(mini_event_monopoly_token, 5),
                                           Entry(mini_event_monopoly_elective_dice, 1),
                                           Entry(mini_event_whackamole_token, 6),
                                           Entry(medal, 3),
                                           Entry(equipment, 1, "Crossbow", 2),
                                           Entry(equipment, 1, "DragonCrown", 3),
                                           Entry(equipment, 1, "PhoenixPlate", 8),
                                           Entry(equipment, 1, "", 1),
                                           Entry(equipment, 1, "", 5),
                                           Entry(equipment, 1, "", 8),
                                           Entry(equipment, 1, "", 10),
                                           Entry(alchemy_stone, 1, "ThunderStone", 4),
                                           Entry(alchemy_stone, 1, "OrbStone", 10),
                                           Entry(alchemy_stone, 1),
                                           Entry(alchemy_stone, 1, "", 6)};
    // The four keys differ only in `tokenName`, which Entry does not take, so it is set on the
    // element just added.
    for (const std::string_view kind : {"gold", "silver", "wood", "ekey2"}) {
        entries.push_back(Entry(key, 1));
        entries.back().tokenName = kind;
    }
    // The type must be qualified here: a variable is in scope in its own initializer, so plain
    // `element` would mean the variable being declared. The same holds for `chest` and `skin`
    // below.
    ItemRewardData element(RewardType::element, 25);
    element.itemId = 1;
    entries.push_back(element);
    // A boost carries its size in `value`, here 0.25, and not in the count, which stays 0.
    ItemRewardData boost(bp_boost, 0);
    boost.e_name_code = "gold";
    boost.value = 0.25f;
    entries.push_back(boost);
    ItemRewardData chest(RewardType::chest, 1);
    chest.chestType = "ChestWood";
    entries.push_back(chest);
    ItemRewardData skin(RewardType::skin, 1);
    skin.random_item = true;
    entries.push_back(skin);
    // Unlike the nameless equipment above, this entry also has `select_item` and `special` set.
    entries.push_back(Entry(equipment, 1, "", 3));
    entries.back().select_item = true;
    entries.back().special = 1;
    return entries;
}

// Lays out an empty grid first and then adds one icon to it for each entry, so a new kind of
// reward needs only a line in EveryKind.
void BuildRewardIcons(Node& root) {
    Ref<Node> grid;
    // `Into` fills `grid` while the page is built, so the loop that adds icons has to come after
    // this. Five cells of 104 with four gaps of 20 make a row 600 wide.
    Page(root, {.gap = 12}, Title("Rewards"), Scroll(Grid({.gap = 20, .columns = 5, .cell = {104, 104}}).Into(grid)));
    for (const ItemRewardData& entry : EveryKind()) {
        ItemReward& icon = OfferMgr::CreateRewardItem(*grid);
        // The data is set before any glow is started, and the glow is chosen by the entry's
        // rarity. Entries that give no rarity have 0.
        icon.SetData(entry);
        // Prizes of rank glow.
        if (entry.rarity >= static_cast<int>(ItemRarity::Epic)) icon.ShowAnim(ItemReward::GetAnim(entry.rarity));
    }
}

// The loot that both the shop reveal and the simple reveal show. Each call makes new objects, so a
// scene that changes its reward does not alter what the other gets.
Shared<BaseRewardData> ChestLoot() {
    auto reward = MakeShared<BaseRewardData>();
    // Makes one piece of equipment at level 1; only the name and the rarity vary between the three
    // below.
    const auto piece = [](std::string_view name, int rarity) {
        auto item = MakeShared<DBPlayerEquipmentItem>();
        item->e_name_code = name;
        item->rarity = rarity;
        item->level = 1;
        return item;
    };
    reward->equipments = {piece("SwordOfLight", 3), piece("SteelGauntlets", 2), piece("TravelBoots", 1)};
    reward->gold = 2500;
    reward->ruby = 60;
    reward->shards["Knight"] = 8;
    reward->keys["silver"] = 1;
    return reward;
}

// A shop chest as the player opens it: over the home screen's colours, one item at a time.
void BuildRewardReveal(Node& root) {
    // The page is built before the reveal starts, so that there is a screen for it to lie over.
    // The other popup scenes here keep the same order.
    Page(root, Title("Shop"));
    RewardShower shower(ChestLoot());
    // Set before ShowReward, which starts the reveal, so that the choice of chest is in place by
    // then.
    shower.animChest = "ChestGold";
    shower.ShowReward(false);
}

// An epic select chest, two of them held, over the inventory.
void BuildChestSelect(Node& root) {
    Page(root, Title("Inventory"));
    // The count of 2 is the number of chests held, not the number of items inside.
    ItemRewardData chest(equipment, 2);
    chest.rarity = static_cast<int>(ItemRarity::Epic);
    // Both flags are set: the item is not fixed in advance, and the player is the one to select
    // it.
    chest.random_item = chest.select_item = true;
    PopupChestSelectItem::getInstance().Show(ChestSelectItemType::Equipment, chest, true);
}

// The simple reveal of a claimed reward, with its ways on.
void BuildChestOpen(Node& root) {
    Page(root, Title("Quests"));
    // The next line copies only the BaseRewardData part of the loot into the result. What
    // ChestResultData adds keeps its initial values, and `showBtnChange` is set after the copy.
    auto reward = MakeShared<ChestResultData>();
    *static_cast<BaseRewardData*>(&*reward) = *ChestLoot();
    reward->showBtnChange = true;
    PopupChestOpen::ShowAnimRevealAsync("OPEN", reward, 1200);
}

// What a chest on a quest track holds, shown beside it.
void BuildRewardTooltip(Node& root) {
    // Filled in by `Into` while the page is built. It is needed twice afterwards: to give the icon
    // its data and to tell the tooltip which node it belongs to.
    Ref<Node> chest;
    Page(root, {.gap = 40}, Title("Daily quests"), Spacer(300),
         Row(Instance(ItemReward::kTemplate).Into(chest), Spacer(280)));
    // The icon and its contents are separate data: this entry only says which chest to draw, while
    // the bundle below lists 5000 gold, 50 ruby and one gold key for the tooltip.
    ItemRewardData entry(RewardType::chest, 1);
    entry.chestType = "ChestGold";
    chest->Require<ItemReward>().SetData(entry);
    auto bundle = MakeShared<OfferData>();
    bundle->gold = 5000;
    bundle->ruby = 50;
    bundle->keys["gold"] = 1;
    // Called last, when the page stands and the chest's icon has its data, since the tooltip is
    // given that node.
    PopupTooltipItemReward::getInstance().ShowInfo(bundle, *chest);
}

}  // namespace

// A scene is loaded by the name in quotes, so changing one means changing the scripts that use it,
// while the build functions can be renamed freely.
GV_SCENE("RewardIcons", BuildRewardIcons);
GV_SCENE("ChestSelect", BuildChestSelect);
GV_SCENE("ChestOpen", BuildChestOpen);
GV_SCENE("RewardTooltip", BuildRewardTooltip);
GV_SCENE("RewardReveal", BuildRewardReveal);
