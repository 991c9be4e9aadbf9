/*
 * Pins the answers of the gear checks: whether a piece beats what is worn, whether worn gear can
 * be paid up a level, how a perk value reads and where a stat tops out. The inventory tests build
 * their state with Own, Wear and Hold and ask again after each change.
 */
#include "data/catalogue/equipment/equipment_perk_model.h"
#include "rules/equipment/better_items.h"
#include "rules/equipment/max_stats.h"
#include "rules/equipment/perk_text.h"
#include "support/gear_test.h"

namespace {

using namespace EquipmentUtils;

class GearChecksTest : public GearTest {};

TEST_F(GearChecksTest, AnItemIsBetterThanAnEmptyOrLowerSlotOfItsType) {
    const auto loadout = [] { return *DBHelper::GetPlayerEquipment(); };
    const auto bow = Own("bow", "Bow", 2);
    EXPECT_TRUE(CanEquipEquipment(*bow, loadout()));
    EXPECT_TRUE(CanEquipSome());
    // No item has this uid, so the slot must count as empty rather than block the bow.
    Wear(EquipmentSlot::weapon, "gone");
    EXPECT_TRUE(CanEquipEquipment(*bow, loadout()));
    Wear(EquipmentSlot::weapon, Own("old", "Bow", 1)->m_Uid);
    EXPECT_TRUE(CanEquipEquipment(*bow, loadout()));
    Wear(EquipmentSlot::weapon, "bow");
    EXPECT_FALSE(CanEquipEquipment(*bow, loadout()));
    EXPECT_FALSE(CanEquipEquipment(*Own("worse", "Bow", 0), loadout()));
    EXPECT_FALSE(CanEquipSome());
}

TEST_F(GearChecksTest, OnlyWornGearCountsForTheUpgradeBadge) {
    Hold(100, 1);
    Own("bow", "Bow", 0);
    EXPECT_FALSE(CanUpgradeEquipment());
    Wear(EquipmentSlot::weapon, "bow");
    EXPECT_TRUE(CanUpgradeEquipment());
    // One gold short of the 100 that sufficed above, with the material unchanged.
    Hold(99, 1);
    EXPECT_FALSE(CanUpgradeEquipment());
}

TEST_F(GearChecksTest, PercentagePerksReadAsPercentages) {
    // The name decides the format, and it must match whole: ATKOnGold is a percentage but
    // ATKOnGoldx2 is not. An unknown name prints the plain number.
    for (const auto& [name, value, text] :
         {std::tuple{"CritRate", 0.05f, "5%"}, std::tuple{"MoveSpeed", 0.05f, "0.05"},
          std::tuple{"ATKOnGold", 0.1f, "10%"}, std::tuple{"ATKOnGoldx2", 0.1f, "0.1"},
          std::tuple{"Nonsense", 12.5f, "12.5"}}) {
        EXPECT_EQ(GetEquipmentPerkValueFormat(name, value), text) << name;
    }
}

TEST_F(GearChecksTest, TheStatBarsTopOutByClass) {
    EXPECT_EQ(ItemUtils::GetMaxStats().size(), 40u);
    // Class and stat names match in either case.
    EXPECT_EQ(ItemUtils::GetMaxStat("Gear", 0, "MAX_BULLET"), 150);
    EXPECT_EQ(ItemUtils::GetMaxStat("gear", 1, "max_bullet"), 5);
    EXPECT_EQ(ItemUtils::GetMaxStat("weapon", 3, "reload"), 3);
    EXPECT_EQ(ItemUtils::GetMaxStat("weapon", 4, "dps"), 0);
}

}  // namespace
