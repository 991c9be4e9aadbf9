/*
 * Checks how one reward icon draws the many kinds of reward, what text it explains them with and
 * how it reacts to a tap. Draw pushes an entry through SetData into the same icon again and again,
 * so a redraw has to undo the previous one; the helpers then read which parts are switched on and
 * what the counter says. The equipment and alchemy slots and the chest animation belong to the
 * icon, and the later tests also drive them directly with models or chest types.
 */
#include "data/catalogue/alchemy/db_alchemy_stone.h"
#include "data/enums/item_rarity.h"
#include "engine/animation/rig.h"
#include "engine/scene/prefab.h"
#include "engine/ui/inspect.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "foundation/kit/kit.h"
#include "rewards/chests/chest_animation.h"
#include "rewards/icons/item_reward.h"
#include "rewards/slots/alchemy_slot_item.h"
#include "rewards/slots/basic_slot_item.h"
#include "support/data_test.h"
#include "support/ui_test.h"

namespace {

using enum RewardType;

class RewardIconTest : public WithUi<ShippedDataTest> {
protected:
    RewardIconTest() : icon(MakeIcon()) {}

    static ItemReward& MakeIcon() {
        // Hud fills holder through Into while it builds the screen, so it has to run before
        // Instantiate takes holder as the parent.
        Ref<Node> holder;
        kit::Hud(Node::Create("Screen"), kit::View("Holder").Size(104).Over(kit::Anchor::Center).Into(holder));
        return Prefab<ItemReward>::Load(ItemReward::kTemplate).Instantiate({.parent = &*holder});
    }

    // Returns the fixture's one icon, so GetInfo can be chained, but the next Draw changes what an
    // earlier result refers to.
    ItemReward& Draw(ItemRewardData entry) {
        icon.SetData(entry);
        return icon;
    }

    // The sub-visuals that are switched on, by name.
    std::set<std::string> Shown() const {
        std::set<std::string> shown;
        for (Node* child : icon.GetNode().Children()) {
            if (child->IsActiveSelf()) shown.insert(child->Name());
        }
        // The glow's stage stays; its rig comes and goes.
        if (!icon.skelGraphic->GetNode().IsActiveSelf()) shown.erase("RarityGlow");
        return shown;
    }

    // The ground decides, since the label may still hold text while it is off.
    std::string Count() const { return icon.bgTextCount->IsActiveSelf() ? icon.txtCount->Text() : "hidden"; }

    ItemReward& icon;
};

// An empty name asks for an unspecified piece, for example random gear of the given rarity.
ItemRewardData Entry(RewardType type, int count = 1, std::string_view name = {}, int rarity = 0) {
    ItemRewardData entry(type, count);
    entry.e_name_code = name;
    entry.rarity = rarity;
    return entry;
}

TEST_F(RewardIconTest, ARedrawHidesEveryVisualOfThePreviousReward) {
    ItemRewardData randomSkin = Entry(skin);
    randomSkin.random_item = true;
    ItemRewardData pick = Entry(equipment, 1, "", 8);
    pick.select_item = true;
    pick.special = 1;
    ItemRewardData chest = Entry(RewardType::chest);
    chest.chestType = "ChestGold";
    ItemRewardData boost = Entry(bp_boost, 0, "gold");
    boost.value = 0.5f;
    // Covers different drawing paths, among them a random skin, a skin name that does not exist, a
    // choice of gear, and stones with and without a name.
    const std::vector<ItemRewardData> previous = {Entry(event_item, 3),
                                                  Entry(spin, 2),
                                                  Entry(event_pieces, 4),
                                                  randomSkin,
                                                  Entry(skin, 1, "no_such_skin"),
                                                  Entry(ruby, 5),
                                                  Entry(stamina, 1),
                                                  Entry(remove_ads),
                                                  Entry(equipment, 1, "Crossbow", 2),
                                                  pick,
                                                  Entry(alchemy_stone, 1, "OrbStone", 5),
                                                  Entry(alchemy_stone, 1, "", 3),
                                                  Entry(shard, 3, "Knight"),
                                                  Entry(hero, 1, "Knight"),
                                                  Entry(material, 2, "boots"),
                                                  Entry(element, 5),
                                                  Entry(medal, 2),
                                                  boost,
                                                  chest,
                                                  Entry(season_event_token, 4),
                                                  Entry(season_event_coin, 4),
                                                  Entry(key, 1)};
    for (const ItemRewardData& entry : previous) {
        Draw(entry);
        Draw(Entry(gold, 100));
        // The exact match on gold's three visuals exposes a leftover of whichever kind was drawn
        // before; a test for Gold alone would miss it.
        EXPECT_EQ(Shown(), (std::set<std::string>{"Frame", "Gold", "CountGround"})) << EnumName(entry.type);
        EXPECT_EQ(icon.GetNode().Name(), "ItemReward_gold");
    }
}

TEST_F(RewardIconTest, EachKindShowsItsOwnVisualAndFrame) {
    struct Case {
        ItemRewardData entry;
        std::string visual;
        Sprite ItemReward::* frame;  // null: no frame shown
        std::string count;
    };
    ItemRewardData randomSkin = Entry(skin);
    randomSkin.random_item = true;
    ItemRewardData goldKey = Entry(key, 2);
    goldKey.tokenName = "gold";
    // Large amounts are cut, not rounded: 150,000 gives 150K and 2,500,000 gives 2M, while 99,999
    // stays in full. One stamina shows as ∞, two as a number. The slots for named gear and stones
    // draw their own rarity, so the icon's frame is off for them.
    const Case cases[] = {
        {Entry(gold, 150'000), "Gold", &ItemReward::bg_rare, "150K"},
        {Entry(gold, 99'999), "Gold", &ItemReward::bg_rare, "99999"},
        {Entry(ruby, 2'500'000), "Ruby", &ItemReward::bg_legendary, "2M"},
        {Entry(stamina, 1), "Stamina", &ItemReward::bg_rare, "∞"},
        {Entry(stamina, 2), "Stamina", &ItemReward::bg_rare, "2"},
        {Entry(shard, 4), "Reward", &ItemReward::bg_common, "4"},
        {Entry(shard, 4, "Knight"), "Reward", &ItemReward::bg_rare, "4"},
        {Entry(hero, 1, "Knight"), "Hero", &ItemReward::bg_rare, "1"},
        {Entry(equipment, 1, "OldSword", 3), "BasicSlotItem", nullptr, "hidden"},
        {Entry(alchemy_stone, 1, "OrbStone", 5), "AlchemySlotItem", nullptr, "hidden"},
        {Entry(alchemy_stone, 1, "", 11), "Reward", &ItemReward::bg_exalted, "1"},
        {randomSkin, "GoldenChest", &ItemReward::bg_common, "hidden"},
        {goldKey, "Reward", &ItemReward::bg_epic, "2"},
        {Entry(remove_ads), "RemoveAds", &ItemReward::bg_legendary, "hidden"},
        {Entry(bp_token, 30), "Reward", nullptr, "30"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(EnumName(test.entry.type) + " " + std::to_string(test.entry.count));
        Draw(test.entry);
        EXPECT_TRUE(Shown().contains(test.visual));
        EXPECT_EQ(icon.normalBg->GetNode().IsActiveSelf(), test.frame != nullptr);
        if (test.frame) EXPECT_EQ(icon.normalBg->GetSprite(), icon.*test.frame);
        EXPECT_EQ(Count(), test.count);
        // A frame has to run so that the texts are laid out before they are checked for overflow.
        RunFrames();
        for (const Ui::VisibleItem& item : Ui::ListVisible()) EXPECT_FALSE(item.overflows) << item.text;
    }
    // Set before Draw, which builds the counter's text.
    icon.is_max_reward = true;
    Draw(Entry(gold, 150'000));
    EXPECT_EQ(Count(), "MAX: 150K");
}

TEST_F(RewardIconTest, RandomGearMarksItsRankAndAHeroThatDoesNotExistHidesTheIcon) {
    // The random picture follows the grade, Legendary, while the rank 2 goes to the label and
    // switches the border on.
    Draw(Entry(equipment, 1, "", static_cast<int>(ItemRarity::Legendary_2)));
    EXPECT_TRUE(icon.imgBorderLegendary->GetNode().IsActiveSelf());
    EXPECT_EQ(icon.lbRarityRank->Text(), "2");
    EXPECT_EQ(icon.imageReward->GetSprite(), Sprite::Find("Images/Equipment/Gear/random_equipment_legendary"));

    // Plain Legendary has no rank, so the 2 of the previous draw has to be cleared.
    Draw(Entry(equipment, 1, "", static_cast<int>(ItemRarity::Legendary)));
    EXPECT_FALSE(icon.imgBorderLegendary->GetNode().IsActiveSelf());
    EXPECT_EQ(icon.lbRarityRank->Text(), "");

    // An unknown hero switches the whole node off, not just the picture.
    Draw(Entry(hero, 1, "Nobody"));
    EXPECT_FALSE(icon.GetNode().IsActiveSelf());
}

TEST_F(RewardIconTest, InfoTextsFollowTheKind) {
    ItemRewardData boost = Entry(bp_boost, 0, "gold");
    boost.value = 0.5f;
    ItemRewardData pick = Entry(equipment, 1, "", 3);
    pick.select_item = true;
    pick.special = 1;
    EXPECT_EQ(Draw(Entry(shard, 1, "Knight")).GetInfo(), "Hero shard Knight");
    EXPECT_EQ(Draw(pick).GetInfo(), "Choose any Epic item S");
    // A kind without a text answers with an empty string rather than the name of a term.
    EXPECT_EQ(Draw(Entry(arena_token, 1)).GetInfo(), "");
    EXPECT_EQ(Draw(Entry(material, 3, "weapon")).GetInfo(), "Upgrades weapons.");
    EXPECT_EQ(Draw(Entry(material, 3)).GetInfo(), "A scroll for any slot.");
    EXPECT_EQ(Draw(Entry(gold, 1)).GetInfo(), "Gold buys upgrades for heroes and gear.");
    ItemRewardData beyond = Entry(gold);
    // A value forced in by a cast; GetInfo has to give an empty text for it instead of failing.
    beyond.type = static_cast<RewardType>(50);
    EXPECT_EQ(Draw(beyond).GetInfo(), "");
}

TEST_F(RewardIconTest, ATapCallsTheOwnersActionOrShowsTheInfo) {
    Draw(Entry(ruby, 5));
    RunFrames();
    Tap("ItemReward_ruby");
    EXPECT_TRUE(IsShown("PopupTooltip"));
    EXPECT_THAT(TextOf("PopupTooltip"), testing::HasSubstr("Rubies"));

    int taps = 0;
    // With an action set, the tap goes to the owner, which gets the icon itself as the argument.
    icon.OnClickAction = [&taps](ItemReward&) { ++taps; };
    RunFrames(2);
    Tap("ItemReward_ruby");
    EXPECT_EQ(taps, 1);
}

TEST_F(RewardIconTest, SlotsDrawRarityRanksAndEmptySockets) {
    AlchemySlotItem& stone = *icon.alchemySlotItem;
    auto orb = MakeShared<AlchemyStoneModel>();
    orb->m_NameCode = "OrbStone";
    // The rank is split off from the grade: Epic_2 shows 2 on the label but uses the pictures of
    // epic.
    orb->m_Rarity = static_cast<int>(ItemRarity::Epic_2);
    orb->m_EquipType = EquipmentType::hp_alchemy_stone;
    orb->m_PerkName = PerkType::MagicBall;
    stone.SetAlchemyStoneModel(orb);
    EXPECT_TRUE(stone.iconRank->GetNode().IsActiveSelf());
    EXPECT_EQ(stone.rankLevel->Text(), "2");
    EXPECT_EQ(stone.imgRarity->GetSprite(), Sprite::Find("Images/Frame/alchemy_epic"));
    EXPECT_EQ(stone.imgStone->GetSprite(), Sprite::Find("Images/Alchemy/Gem/OrbStone_epic"));

    Draw(Entry(equipment, 1, "IronHelm", static_cast<int>(ItemRarity::Exalted)));
    BasicSlotItem& slot = *icon.slotItem;
    EXPECT_EQ(slot.imgRarity->GetSprite(), Sprite::Find("Images/Morvane/Common/img_materialbox_bg_8"));
    EXPECT_FALSE(slot.iconRank->GetNode().IsActiveSelf());
    EXPECT_EQ(slot.imgGear->GetSprite(), Sprite::Find("Images/Equipment/Gear/IronHelm"));

    auto helm = MakeShared<EquipmentModel>();
    helm->m_NameCode = "IronHelm";
    helm->m_Type = EquipmentType::helmet;
    slot.SetEquipmentModel(helm);
    EXPECT_EQ(slot.txtLevel->Text(), "");
    // Null empties the slot, which keeps the type of the piece before it and shows the helmet
    // placeholder, so the order of the two calls matters.
    slot.SetEquipmentModel(nullptr);
    EXPECT_EQ(slot.imgGear->GetSprite(), Sprite::Find("Images/Equipment/Icon/helmet"));
    EXPECT_FALSE(slot.imgIconType->GetNode().IsActiveSelf());
}

TEST_F(RewardIconTest, AStoneThatStrengthensNoPerkShowsNoPerkAndComplainsOfNothing) {
    // The row names no perk, so the slot has nothing to put in the perk container and must not log
    // an error about it.
    AddRows<DBAlchemyStone>(R"([{"name_code": "Ember", "type": 0}])");
    Draw(Entry(alchemy_stone, 1, "Ember", static_cast<int>(ItemRarity::Rare)));
    RunFrames();
    EXPECT_TRUE(icon.alchemySlotItem->GetNode().IsActiveSelf());
    EXPECT_TRUE(icon.alchemySlotItem->m_PerkContainer->Children().empty());
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(RewardIconTest, TheChestPlaysByTypeAndLetsItemsOutOnItsEvent) {
    ChestAnimation& chest = *icon.chestAnim;
    // No type falls back on the first chest's idle, and the stored type stays empty.
    chest.ShowAnim(std::nullopt);
    EXPECT_TRUE(chest.skelGraphic->IsCurrent(0, "idle_chest_1"));
    EXPECT_EQ(chest.m_ChestType, std::nullopt);
    chest.ShowAnim("ChestGold");
    EXPECT_TRUE(chest.skelGraphic->IsCurrent(0, "idle_chest_2"));

    struct Case {
        std::optional<std::string> type;
        const char* animation;
    };
    // Types are matched with their case: chestgold falls back on open_chest_1, while ChestGold
    // plays open_chest_2.
    for (const auto& [type, animation] : {Case{"craft", "open_craft"}, Case{"chestgold", "open_chest_1"},
                                          Case{"ChestGold", "open_chest_2"}, Case{std::nullopt, "open_chest_1"}}) {
        chest.ShowOpenAnim(type);
        EXPECT_TRUE(chest.skelGraphic->IsCurrent(0, animation)) << animation;
    }
    // From here on time has to pass for the rig, so its node is switched on; the checks above just
    // read which animation is current.
    chest.GetNode().SetActive(true);
    chest.ShowOpenAnim("ChestSilver");
    RunSeconds(2);  // The event comes and goes with nobody listening.

    int released = 0;
    chest.OnAnimEvent = [&released] { ++released; };
    chest.ShowOpenAnim("ChestSilver");
    RunSeconds(2);
    // One release per opening: the event of the unheard opening is not delivered late.
    EXPECT_EQ(released, 1);
}

}  // namespace
