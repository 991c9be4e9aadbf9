/*
 * Runs the popup that lets a player take one item out of a chest, on the shipped tables and a live
 * screen. A test builds the chest as a reward entry, shows the popup with it and then reads the
 * list of picks, the selection state of the drawn items, and the save, which holds the chest
 * counters and the owned equipment. The popup is a singleton, so a new Show has to replace what
 * the previous one left.
 */
#include "data/catalogue/equipment/player_equipment.h"
#include "data/enums/item_rarity.h"
#include "data/save/db_user_property.h"
#include "data/save/game_data.h"
#include "rewards/chests/item_equipment_select.h"
#include "rewards/chests/popup_chest_select_item.h"
#include "support/data_test.h"
#include "support/ui_test.h"

namespace {

constexpr int kEpic = static_cast<int>(ItemRarity::Epic);

class ChestSelectTest : public WithUi<ShippedDataTest> {
protected:
    ChestSelectTest() : game(CreatePlayer()) {}

    static ItemRewardData Chest(int special, int count) {
        ItemRewardData chest(RewardType::equipment, count);
        chest.rarity = kEpic;
        chest.special = special;
        chest.random_item = chest.select_item = true;
        return chest;
    }

    // Reads the popup's data rather than its drawn icons, so it can be called straight after Show
    // without running a frame.
    static std::vector<std::string> Picks() {
        std::vector<std::string> names;
        for (const auto& pick : PopupChestSelectItem::getInstance().m_ListItemsData) names.push_back(pick.e_name_code);
        return names;
    }

    Shared<DBGameData> game;
};

TEST_F(ChestSelectTest, AChestListsThePiecesOfItsOwnGrade) {
    PopupChestSelectItem& popup = PopupChestSelectItem::getInstance();
    popup.Show(ChestSelectItemType::Equipment, Chest(1, 1), true);
    EXPECT_THAT(Picks(), testing::UnorderedElementsAre("SwordOfLight", "DragonCrown", "StormGrips", "PhoenixPlate",
                                                       "SunstoneGirdle", "WindStriders", "FrostwardBelt", "RadiantHelm",
                                                       "FalloutBoots", "CorsairCoat"));
    // Shown again without closing: 14 picks, not 24, so the earlier ten have been cleared.
    popup.Show(ChestSelectItemType::Equipment, Chest(0, 1), true);
    EXPECT_EQ(Picks().size(), 14u);
    EXPECT_THAT(Picks(), testing::Contains("Crossbow"));
    popup.Show(ChestSelectItemType::AlchemyStone, Chest(0, 1), true);
    EXPECT_EQ(Picks().size(), 6u);
    EXPECT_EQ(TextOf("PopupChestSelectItem/Prompt"), "Choose one stone");
}

TEST_F(ChestSelectTest, APickIsGrantedAndOneChestUsedUpBeforeTheReveal) {
    game->data->SetChestSelectByRarity(ChestSelectItemType::Equipment, ItemRarity::Epic, 2);
    PopupChestSelectItem& popup = PopupChestSelectItem::getInstance();
    popup.Show(ChestSelectItemType::Equipment, Chest(0, 2), true);
    RunFrames();
    EXPECT_FALSE(IsShown("BtnSelect"));

    // Throws on an unknown name, so that a misspelt pick ends the test instead of passing for some
    // status.
    const auto status = [&popup](std::string_view name) {
        for (const auto& pick : popup.m_ListItems) {
            if (pick->m_ItemRewardData.e_name_code == name) return pick->Status();
        }
        throw std::logic_error("no such pick");
    };
    // The tap is a toggle: the first selects this pick and locks IronHelm, the second releases it
    // and hides the button, the third selects again for the claim.
    Tap("PickOldSword");
    EXPECT_EQ(status("OldSword"), ItemEquipmentSelectStatus::OnSelect);
    EXPECT_EQ(status("IronHelm"), ItemEquipmentSelectStatus::OnLock);
    Tap("PickOldSword");
    EXPECT_EQ(status("IronHelm"), ItemEquipmentSelectStatus::Default);
    EXPECT_FALSE(IsShown("BtnSelect"));
    Tap("PickOldSword");
    Tap("BtnSelect");

    const auto owned = DBHelper::GetListPlayerEquipmentItems("OldSword");
    ASSERT_EQ(owned.size(), 1u);
    EXPECT_EQ(owned[0]->m_Rarity, kEpic);
    // Both counters go from 2 to 1: the one in the save and the one in the entry that the popup
    // holds.
    EXPECT_EQ(game->data->GetChestSelectByRarity(ChestSelectItemType::Equipment, ItemRarity::Epic), 1);
    EXPECT_EQ(popup.m_ChestItem.count, 1);
    // The popup goes on to the second chest, so the used choice has to be cleared or another press
    // could grant it again.
    EXPECT_FALSE(popup.m_CurItemSelected);
    EXPECT_TRUE(RunUntil([] { return IsShown("PopupChestOpen2/BtnOk"); }));

    // The last chest takes the popup away; the count in the save stops at 0.
    game->data->SetChestSelectByRarity(ChestSelectItemType::Equipment, ItemRarity::Epic, 0);
    popup.Show(ChestSelectItemType::Equipment, Chest(0, 1), true);
    // Copied before the pick. The check for exactly one owned piece needs a name other than
    // OldSword, which was granted above.
    const std::string first = popup.m_ListItemsData[0].e_name_code;
    popup.OnSelectItem(*popup.m_ListItems[0]);
    popup.OnClickSelectItem();
    RunFrames();
    EXPECT_FALSE(IsShown("PopupChestSelectItem"));
    EXPECT_EQ(game->data->GetChestSelectByRarity(ChestSelectItemType::Equipment, ItemRarity::Epic), 0);
    EXPECT_EQ(DBHelper::GetListPlayerEquipmentItems(first).size(), 1u);
}

TEST_F(ChestSelectTest, AListOnlyShownOffersNoSelectButtonAndAnEmptyChoiceGrantsNothing) {
    PopupChestSelectItem& popup = PopupChestSelectItem::getInstance();
    popup.Show(ChestSelectItemType::Equipment, Chest(0, 1), false);
    popup.OnSelectItem(*popup.m_ListItems[2]);
    RunFrames();
    EXPECT_FALSE(IsShown("BtnSelect"));

    popup.Show(ChestSelectItemType::Equipment, Chest(0, 1), true);
    // Nothing has been selected since this Show, so the press ends in a toast and the save holds
    // no equipment.
    popup.OnClickSelectItem();
    RunFrames();
    EXPECT_TRUE(IsShown("Toast"));
    EXPECT_TRUE(DBHelper::GetListPlayerEquipmentItems().empty());
}

}  // namespace
