/*
 * Takes one perk row through SetEquipmentPerk locked, unlocked and then with parts unassigned, on
 * the shipped data. The same item serves all three calls, so each call has to replace the state
 * that the last one left.
 */
#include "loadout/equipment/equipment_perk_item.h"

#include "data/catalogue/equipment/equipment_perk_model.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "foundation/util/colors.h"
#include "support/data_test.h"

namespace {

using EquipmentPerkItemTest = ShippedDataTest;

TEST_F(EquipmentPerkItemTest, AnInactivePerkIsLockedAndAnyPartMayBeMissing) {
    Node& line = Node::Create("Perk");
    auto& item = line.Add<EquipmentPerkItem>();
    item.spriteCircle = Sprite::Load("Images/UI/Marks/mark_s");
    item.iconPerk = line.AddChild("Icon").Add<UiImage>();
    item.iconLock = line.AddChild("Lock");
    item.txtPerkDesc = line.AddChild("Text").Add<UiLabel>();

    const EquipmentPerkModel perk{.namecode = "CritRate", .value = 0.05f};
    item.SetEquipmentPerk(perk, ItemRarity::Epic, false);
    EXPECT_TRUE(item.iconLock->IsActive());
    EXPECT_FALSE(item.iconPerk->GetSprite());
    EXPECT_EQ(item.iconPerk->GetColor(), GameUtils::GetColorOfQuality(ItemRarity::Epic));
    // The value is a fraction, so 0.05 reads as 5%.
    EXPECT_EQ(item.txtPerkDesc->Text(), "Critical chance +5%");

    item.SetEquipmentPerk(perk, ItemRarity::Rare, true);
    EXPECT_FALSE(item.iconLock->IsActive());
    EXPECT_TRUE(item.iconPerk->GetSprite());

    // Empty references must be passed over. The lock is still assigned, and has to come back after
    // the unlocked call hid it.
    item.iconPerk = {};
    item.txtPerkDesc = {};
    item.SetEquipmentPerk(perk, ItemRarity::Rare, false);
    EXPECT_TRUE(item.iconLock->IsActive());
}

}  // namespace
