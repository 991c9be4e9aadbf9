// The bag from home's button: its tabs split the chests of choice from the rest, and only a chest opens; and the review
// of the S-grade pieces: a button for each special piece, shown at Epic and its top level in its own picture.

#include <gtest/gtest.h>

#include "data/catalogue/equipment/db_equipment.h"
#include "data/catalogue/equipment/equipment.h"
#include "data/enums/item_rarity.h"
#include "data/save/db_user_property.h"
#include "data/save/game_data.h"
#include "engine/ui/ui_image.h"
#include "foundation/loaders/equipment_images.h"
#include "foundation/scenes/scene_config.h"
#include "home/scene/scene_home.h"
#include "loadout/inventory/popup_chest_review.h"
#include "loadout/inventory/popup_inventory.h"
#include "rewards/icons/item_reward.h"
#include "support/data_test.h"
#include "support/screenshot.h"
#include "support/ui_test.h"

namespace {

class BagAndReviewTest : public WithUi<ShippedDataTest> {
protected:
    BagAndReviewTest() {
        CreatePlayer();
        ReadFirstNotices();
        SceneHome::Open(SceneConfig::SCENE_SPLASH, "");
        EXPECT_TRUE(RunUntil([] { return SceneHome::instance() != nullptr; }));
        RunSeconds(0.5f);
    }

    static DBUserProperty& Progress() { return *DBHelper::GetGameData()->data; }

    // The kinds of the entries on show, in their order.
    static std::vector<RewardType> Shown() {
        std::vector<RewardType> kinds;
        for (const Ref<ItemReward>& icon : PopupInventory::getInstance().m_ListItems)
            if (icon && icon->IsActive()) kinds.push_back(icon->data.type);
        return kinds;
    }
};

TEST_F(BagAndReviewTest, TheTabsSplitTheChestsOfChoiceFromTheRestInTheBagsOwnOrder) {
    // Gained in another order than the bag's: materials, then a chest, then keys.
    Progress().material["boots"] = 4;
    Progress().chest_select_rarity[std::to_string(static_cast<int>(ItemRarity::Epic))] = 1;
    Progress().keys["silver"] = 30;
    Tap("BtnInventory");
    RunSeconds(0.5f);
    ASSERT_TRUE(IsShown("PopupInventory"));
    Screenshot("inventory");
    using enum RewardType;
    EXPECT_EQ(Shown(), (std::vector{key, equipment, material})) << "All";
    EXPECT_TRUE(IsShown("TabConsumables/icon_notice"));
    Tap("PopupInventory/TabConsumables");
    EXPECT_EQ(Shown(), (std::vector{equipment}));
    Tap("PopupInventory/TabItems");
    EXPECT_EQ(Shown(), (std::vector{key, material}));

    // Only the chest opens; the keys answer with what they are.
    Tap("PopupInventory/TabAll");
    PopupInventory& bag = PopupInventory::getInstance();
    EXPECT_FALSE(bag.m_ListItems[0]->OnClickAction);
    ASSERT_TRUE(bag.m_ListItems[1]->OnClickAction);
    bag.m_ListItems[1]->OnClickAction(*bag.m_ListItems[1]);
    RunSeconds(0.5f);
    EXPECT_TRUE(IsShown("PopupChestSelectItem"));
}

TEST_F(BagAndReviewTest, TheReviewShowsEverySpecialPieceAtEpicAndItsTopLevelInItsOwnPicture) {
    size_t special = 0;
    for (const Shared<DBEquipment>& row : DBHelper::GetListEquipment()) special += row->special > 0;
    ASSERT_GT(special, 1u);
    PopupChestReview& review = PopupChestReview::getInstance();
    review.Show();
    RunSeconds(0.5f);
    ASSERT_TRUE(IsShown("PopupChestReview"));
    Screenshot("chest_review");
    ASSERT_EQ(review.listEquipmentModel.size(), special);
    for (size_t i = 0; i < special; ++i) {
        const ButtonItemReview& button = *review.listEquipmentItems[i];
        const Shared<EquipmentModel>& item = review.listEquipmentModel[i];
        EXPECT_EQ(item->m_Rarity, static_cast<int>(ItemRarity::Epic)) << item->m_NameCode;
        EXPECT_EQ(item->m_Level, 40) << item->m_NameCode;
        const bool weapon = DBHelper::GetEquipmentByNameCode(item->m_NameCode)->type == "weapon";
        const Sprite own = weapon ? GameUtils::LoadWeaponSprite(item->m_NameCode, true, false, true)
                                  : GameUtils::LoadEquipmentImage(item->m_NameCode, false, true);
        EXPECT_EQ((weapon ? button.imgWeapon : button.imgGear)->GetSprite(), own)
            << item->m_NameCode << " shows its own picture, not the grander one of ordinary pieces above Rare";
    }
    EXPECT_EQ(&*review.currentBtnReview, &*review.listEquipmentItems[0]) << "every show presses the first";

    // Another, then it again: its piece is on show, and the selection stays.
    review.listEquipmentItems[1]->OnClickItemBtn();
    review.listEquipmentItems[1]->OnClickItemBtn();
    EXPECT_EQ(&*review.currentBtnReview, &*review.listEquipmentItems[1]);
    EXPECT_EQ(review._equipmentModel->m_NameCode, review.listEquipmentModel[1]->m_NameCode);
    EXPECT_EQ(review.listEquipmentItems[0]->btnImage->GetSprite(), review.listEquipmentItems[0]->unselect);
    EXPECT_EQ(review.listEquipmentItems[1]->btnImage->GetSprite(), review.listEquipmentItems[1]->select);
}

// A button the review makes grows in; one it shows again stands at once, and a destroyed one is made again in its
// place among the others.
TEST_F(BagAndReviewTest, NewReviewButtonsGrowInAndADestroyedOneIsMadeAgainInItsPlace) {
    PopupChestReview& review = PopupChestReview::getInstance();
    review.Show();
    RunFrames(1);
    ASSERT_GT(review.listEquipmentItems.size(), 2u);
    EXPECT_LT(review.listEquipmentItems[0]->GetNode().LocalScale().x, 1) << "a new button grows in";
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(review.listEquipmentItems[0]->GetNode().LocalScale().x, 1);

    review.listEquipmentItems[1]->GetNode().DestroyNow();
    review.PopulateButtons();
    ASSERT_TRUE(review.listEquipmentItems[1]);
    for (size_t i = 0; i < review.listEquipmentModel.size(); ++i) {
        const Node& node = review.listEquipmentItems[i]->GetNode();
        EXPECT_EQ(node.Name(), "EquipmentItem_" + std::to_string(i));
        EXPECT_EQ(node.SiblingIndex(), static_cast<int>(i)) << "in its place";
        EXPECT_FLOAT_EQ(node.LocalScale().x, 1) << "only a button past the end grows in";
    }
}

}  // namespace
