/*
 * Checks which materials a merge needs and when the player's belongings are enough for one. The
 * rules come in two kinds: some rarities want copies with the same name, others take anything of
 * the right rarity in the same slot. The tests first read the requirement table, then add pieces
 * or stones one at a time until the check turns from false to true. The merge-all variants are
 * checked beside the ordinary ones, because they refuse some merges that the ordinary ones allow.
 */
#include "data/catalogue/alchemy/alchemy_stones.h"
#include "rules/equipment/merge_requirement.h"
#include "support/gear_test.h"

namespace {

using namespace EquipmentUtils;

class MergeRulesTest : public GearTest {
protected:
    static void OwnStone(const std::string& uid, const std::string& nameCode, int rarity) {
        DBHelper::AddNewItem(ShareCopy(
            DBPlayerAlchemyStoneItem{.uid = uid, .playerUid = kPlayerId, .rarity = rarity, .e_name_code = nameCode}));
    }
    // Both count tables are rebuilt on each call, so a piece added between two calls is seen by
    // the second.
    static bool CanFuse(const EquipmentModel& item) {
        return CheckCanFuse(item, GetEquipmentCountByNameCodeAndRarity(), GetEquipmentCountBySlotAndRarity());
    }
};

TEST_F(MergeRulesTest, TheMergeTableNamesEachRaritysMaterials) {
    using enum ItemRarity;
    const struct {
        ItemRarity main;
        int count;
        ItemRarity material;
        bool sameName;
    } cases[] = {
        {Common, 2, Common, true},
        {Rare, 2, Rare, true},
        {Epic, 1, Epic, false},
        {Epic_1, 2, Epic, false},
        {Epic_2, 1, Epic_2, true},
        {Legendary, 1, Legendary, false},
        {Legendary_2, 1, Legendary, false},
        {Legendary_3, 1, Legendary_3, true},
        {Mythical, 2, Mythical, true},
        {Exalted, 2, Exalted, true},
    };
    for (const auto& test : cases) {
        // Only the rarity is filled in, because the requirement is looked up from that alone.
        const EquipmentModel main{.m_Rarity = static_cast<int>(test.main)};
        const EquipmentMergeInputRequire require = GetEquipmentMergeRequireForInput(&main);
        EXPECT_EQ(require.m_NumberMaterial, test.count) << EnumName(test.main);
        EXPECT_EQ(require.m_ItemRarity, test.material) << EnumName(test.main);
        EXPECT_EQ(require.m_RequireSameNameCode, test.sameName) << EnumName(test.main);
    }
    // Without a main piece the answer still asks for two materials, the same number as for a
    // Common.
    EXPECT_EQ(GetEquipmentMergeRequireForInput(nullptr).m_NumberMaterial, 2);
    // An Epic_2 came from an Epic_1 and two Epics of its slot.
    const EquipmentMergeInputRequire made = GetEquipmentMergeRequireForOutput({.m_Rarity = 5});
    // Rarity 5 is Epic_2, and asking by output gives the same answer as the Epic_1 input row
    // above: two Epics of any name.
    EXPECT_EQ(made.m_NumberMaterial, 2);
    EXPECT_EQ(made.m_ItemRarity, Epic);
    EXPECT_FALSE(made.m_RequireSameNameCode);
}

TEST_F(MergeRulesTest, SlotMergesCountTokensAndNameMergesNeedTwoCopies) {
    const auto epic = Own("bow-epic", "Bow", 3);
    EXPECT_FALSE(CanFuse(*epic));
    // The token counts as a weapon of its rarity, so it serves as the one other Epic that the bow
    // needs.
    Own("token", "merge_material_weapon", 3);
    EXPECT_TRUE(CanFuse(*epic));
    // The weapon token does not help here, since the Mail belongs to another slot and is the only
    // Epic in it.
    EXPECT_FALSE(CanFuse(*Own("mail-epic", "Mail", 3)));

    const auto rare = Own("bow-rare", "Bow", 2);
    Own("bow-rare-2", "Bow", 2);
    // A Rare needs two more copies besides itself, so two bows are one short and the third
    // completes the set.
    EXPECT_FALSE(CanFuse(*rare));
    Own("bow-rare-3", "Bow", 2);
    EXPECT_TRUE(CanFuse(*rare));
    EXPECT_TRUE(CheckCanFuse());

    // Merging everything stops at Rare.
    std::vector<Shared<EquipmentModel>> epics = {Item("bow-epic"), Item("bow-epic"), Item("bow-epic")};
    // The same three entries pass the ordinary check on the next line, so it is the rarity that
    // merge-all turns down, not the number.
    EXPECT_FALSE(GetEquipmentCountAndCheckCanFuse_ForMergeAll(epics).first);
    EXPECT_TRUE(GetEquipmentCountAndCheckCanFuse(epics));
    std::vector<Shared<EquipmentModel>> rares = {Item("bow-rare"), Item("bow-rare-2"), Item("bow-rare-3")};
    EXPECT_TRUE(GetEquipmentCountAndCheckCanFuse_ForMergeAll(rares).first);
}

TEST_F(MergeRulesTest, ThreeStonesOfOneNameAndRarityMerge) {
    OwnStone("a", "Ember", 2);
    OwnStone("b", "Ember", 2);
    OwnStone("c", "Ember", 1);
    // The third Ember has rarity 1 and is counted apart, which leaves only two of rarity 2.
    EXPECT_FALSE(GetAlchemyStoneCountAndCheckCanFuse(DBHelper::GetListPlayerAlchemyItems()));
    // Counts are keyed by the lower-case name and the rarity, so Ember at rarity 2 becomes
    // ember_2.
    EXPECT_EQ(GetAlchemyStoneCount().GetOr("ember_2"), 2);
    OwnStone("d", "Ember", 2);
    EXPECT_TRUE(GetAlchemyStoneCountAndCheckCanFuse(DBHelper::GetListPlayerAlchemyItems()));
    EXPECT_TRUE(GetAlchemyStoneCountAndCheckCanFuse_ForMergeAll(DBHelper::GetListPlayerAlchemyItems()).first);
}

}  // namespace
