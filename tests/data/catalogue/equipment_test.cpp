/*
 * Reads gear, alchemy stones and the loadout through DBHelper over a tiny catalogue that the
 * fixture's constructor adds. Tests give the player items by uid and compare the models that come
 * back, often as one line of uids or fields. Item lists come back in the order of adding, which
 * the expected texts rely on.
 */
#include "catalogue_fixture.h"
#include "data/catalogue/equipment/gear_model.h"
#include "data/catalogue/weapons/weapons.h"
#include "foundation/util/collections.h"
#include "platform/formula.h"

namespace {

using enum ItemRarity;

class EquipmentCatalogueTest : public CatalogueTest {
protected:
    EquipmentCatalogueTest() {
        AddRows<DBEquipment>(R"([
            {"name_code": "Bow", "type": "weapon"}, {"name_code": "Axe", "type": "weapon"},
            {"name_code": "Cap", "type": "Helmet", "stat_values": {"legendary": 1, "legendary2": 10},
             "perks": {"common_perk": "BonusHP", "rare_perk": ":3", "epic_perk": "CritRate:0.5"}}])");
        AddRows<DBWeaponConfig>(R"([{"name_code": "Bow"}, {"name_code": "Axe", "attack_pose": "melee_2"}])");
        AddRows<DBAlchemyStone>(R"([{"name_code": "Red", "perk_support": "axe"}, {"name_code": "Green", "type": 1}])");
    }
};

TEST_F(EquipmentCatalogueTest, TheMainStatTakesItsBaseByStepAndItsFormulaByMainRarity) {
    const auto cap = DBHelper::GetFakeEquipment("Cap", static_cast<int>(Legendary_2), 3, "");
    // Without a DBEquipmentStat row for helmets there is no formula, and the stat is 0.
    EXPECT_EQ(cap->CalcMainStat(), 0);

    const auto rows = AddRows<DBEquipmentStat>(R"({"type": "helmet", "values": {"legendary": "base*level+rarity"}})");
    // The base is legendary2's 10, while the formula is found under legendary: 10 * 3 + 8 = 38,
    // and at level 4, 10 * 4 + 8 = 48.
    EXPECT_EQ(cap->CalcMainStat(), 38);
    EXPECT_EQ(DBHelper::GetPlayerEquipmentByLevel(*cap, 4)->CalcMainStat(), 48);

    // The returned row is the live one, so the edit reaches the next calculation; luck is not a
    // name the formula knows, and the failed run leaves the earlier 38.
    rows[0]->values->legendary = "base*luck";
    EXPECT_THROW(cap->CalcMainStat(), FormulaError);
    EXPECT_EQ(cap->main_stat_value, 38);

    // BonusHP has no number after it and gets 0; ":3" has no name and gives no perk.
    EXPECT_EQ(cap->m_ListPerks->common_perk->value, 0);
    EXPECT_FALSE(cap->m_ListPerks->rare_perk);
    EXPECT_EQ(cap->m_ListPerks->GetEquipmentPerkModelByRarity(Epic)->value, 0.5f);
}

TEST_F(EquipmentCatalogueTest, MergeMaterialsNeedNoRowButOtherItemsDo) {
    OwnItem("token", "merge_material_boots", Legendary_3, 9);
    OwnItem("lost", "Retired");
    OwnItem("cap", "Cap", Epic_1, 5);

    const auto items = DBHelper::GetListPlayerEquipmentItems();
    // The token has no catalogue row, yet its type comes from its name, and it lists rarity 6 and
    // level 0 though stored at Legendary_3 and level 9. Retired has no row either and leaves an
    // empty entry.
    EXPECT_EQ(Listed(items, &EquipmentModel::m_Type), "boots - helmet");
    EXPECT_EQ(Listed(items, &EquipmentModel::m_Rarity), "6 - 4");
    EXPECT_EQ(Listed(items, &EquipmentModel::m_Level), "0 - 5");
    EXPECT_FALSE(DBHelper::GetPlayerEquipmentItemByUid("token"));
    EXPECT_EQ(Listed(DBHelper::GetListPlayerEquipmentItems("Cap"), &EquipmentModel::m_Uid), "cap");
    // The cap is Epic_1, which doesn't count as Epic here.
    EXPECT_TRUE(DBHelper::GetListPlayerEquipmentItems("Cap", Epic).empty());
}

TEST_F(EquipmentCatalogueTest, TheLoadoutAndDeletionsSurviveARestart) {
    for (const char* uid : {"bow1", "bow2", "bow3"}) OwnItem(uid, "Bow");
    OwnItem("axe1", "Axe");
    OwnItem("axe2", "Axe");
    Wear(EquipmentSlot::weapon, "axe2");
    Wear(EquipmentSlot::atk_alchemy_1, "stone");
    const Task<> deleted = DBHelper::DeletePlayerEquipmentIdsAsync({"bow1", "unknown"});
    // The restart must wait for the deletion, or it might not be stored yet.
    ASSERT_TRUE(RunUntil([&] { return deleted.IsDone(); }));
    Restart();

    EXPECT_EQ(Listed(DBHelper::GetListEquippedItems(), &EquipmentModel::m_Uid), "axe2 - - - - -");
    EXPECT_EQ(DBHelper::GetPlayerEquipment()->CountEquippedSlots(), 1);
    EXPECT_TRUE(DBHelper::CheckPlayerEquipping("axe2"));
    EXPECT_FALSE(DBHelper::CheckPlayerEquipping("stone"));
    // One weapon for each name: the worn axe2, though axe1 was added first, and bow2 as the first
    // bow left.
    EXPECT_EQ(Listed(DBHelper::GetListUniqueWeapons(), &WeaponModel::m_PlayerWeaponUId), "axe2 bow2");
}

TEST_F(EquipmentCatalogueTest, StonesAreFoundBySlotAndByBestRarity) {
    OwnStone("g1", "Green", Epic);
    OwnStone("g2", "Green", Rare);
    OwnStone("lost", "Retired", Mythical);
    OwnStone("r1", "Red", Mythical);
    OwnStone("g3", "Green", Epic);
    Wear(EquipmentSlot::hp_alchemy_2, "g2");

    // g2 is only Rare, Red isn't of type 1 and Retired has no catalogue row, so the two Epic ones
    // tie.
    EXPECT_EQ(Listed(DBHelper::GetHighestRarityPlayerAlchemyStones(1), &AlchemyStoneModel::m_Uid), "g1 g3");
    EXPECT_EQ(DBHelper::CheckAlchemyNamecodeEquipped("Green"), 11);
    EXPECT_EQ(DBHelper::CheckAlchemyNamecodeEquipped("Red"), -1);
    EXPECT_EQ(DBHelper::GetPlayerAlchemyItemByUid("r1")->m_PerkName, PerkType::Axe);
    EXPECT_EQ(DBHelper::GetPlayerAlchemyItemByUid("g1")->m_EquipType, EquipmentType::hp_alchemy_stone);
}

TEST_F(EquipmentCatalogueTest, ItemsSortByTheChosenOrder) {
    OwnItem("a", "Cap", Rare, 1);
    OwnItem("b", "Bow", Common, 20);
    OwnItem("c", "Cap", Epic, 3);
    OwnItem("d", "Axe", Common, 2);
    const auto sorted = [](auto compare) {
        auto items = DBHelper::GetListPlayerEquipmentItems();
        StableSort(items, [&](const auto& x, const auto& y) { return compare(*x, *y) < 0; });
        return Listed(items, &EquipmentModel::m_Uid);
    };

    using enum EquipmentSortType;
    for (const auto& [order, uids] : {std::pair{ERarity, "c a b d"}, {ESlot, "b d c a"}, {ELevel, "b c d a"}})
        EXPECT_EQ(sorted([&](auto& x, auto& y) { return x.CompareTo(order, y); }), uids);
    // The key cap_2 stands for a Cap at Rare, so a moves ahead of the rarer c.
    EXPECT_EQ(sorted([](auto& x, auto& y) { return x.CompareTo(y, {{"cap_2", 3}}); }), "a c d b");
}

TEST_F(EquipmentCatalogueTest, RandomMaterialsCoverTheSixGearTypes) {
    const auto materials = DBHelper::GetRandomMaterialEquipment(300);
    int total = 0;
    // A type that the map lacks makes at throw, and a sum of 300 leaves none outside the six.
    for (const EquipmentSlot slot : kGearSlots) total += materials.at(EnumName(slot));
    EXPECT_EQ(total, 300);
}

TEST_F(EquipmentCatalogueTest, GearRowsCompareTheMainStatAtEachPiecesLevel) {
    const GearModel mine{.m_Level = 5,
                         .m_MainStatSupport = GearStatSupport{BaseStat::HP, 10},
                         .m_OthersStatSupport = {{BaseStat::Crit, 1}}};
    const GearModel other{.m_Level = 1,
                          .m_MainStatSupport = GearStatSupport{BaseStat::HP, 12},
                          .m_OthersStatSupport = {{BaseStat::Crit, 1.25f}}};
    const auto rows = mine.getListSupportData(&other);
    // 10 is less than 12, so only the level can make it Better; crit isn't scaled, and 1 against
    // 1.25 stays Worse at the higher level.
    EXPECT_EQ(rows.at(0).displayType, SupportDataDisplayType::Better);
    EXPECT_EQ(rows.at(1).displayType, SupportDataDisplayType::Worse);
}

}  // namespace
