// The badges of the Loadout tab and of the bag on the home screen: the Loadout tab's is lit while gear can be worn or
// raised, and its picture says which, and every popup that closes over home works it out again; the bag's is lit while
// a chest in it waits, and goes out when the bag closes with none.

#include <gtest/gtest.h>

#include "data/catalogue/equipment/db_player_equipment.h"
#include "data/catalogue/equipment/db_player_equipment_item.h"
#include "data/catalogue/equipment/player_equipment.h"
#include "data/config/game_player_prefs.h"
#include "data/config/pref_keys.h"
#include "data/enums/item_rarity.h"
#include "data/save/account.h"
#include "data/save/db_user_property.h"
#include "data/save/game_data.h"
#include "engine/ui/ui_image.h"
#include "foundation/scenes/scene_config.h"
#include "home/features/game_features_utils.h"
#include "home/scene/scene_home.h"
#include "support/data_test.h"
#include "support/ui_test.h"

namespace {

constexpr const char* kSixSlots[] = {"OldSword", "IronHelm", "LeatherGloves", "ChainMail", "RopeBelt", "TravelBoots"};

// A player at home whose Loadout tab is open, with no gold and no materials.
class LoadoutBadgeTest : public WithUi<ShippedDataTest> {
protected:
    LoadoutBadgeTest() {
        const Shared<DBGameData> game = CreatePlayer();
        game->gold = 0;
        game->data->material.clear();
        ReadFirstNotices();
        SceneHome::Open(SceneConfig::SCENE_SPLASH, "");
        EXPECT_TRUE(RunUntil([] { return SceneHome::instance() != nullptr; }));
        RunSeconds(0.5f);
    }

    static SceneHome& Home() { return *SceneHome::instance(); }

    static void Own(const std::string& uid, const std::string& nameCode, ItemRarity rarity) {
        DBHelper::AddNewItem(ShareCopy(DBPlayerEquipmentItem{.uid = uid,
                                                             .playerUid = DBHelper::GetPlayerId(),
                                                             .level = 1,
                                                             .rarity = static_cast<int>(rarity),
                                                             .e_name_code = nameCode}));
    }
    // The six slots filled with Exalted pieces, which nothing beats.
    static void WearTheBest() {
        const Shared<DBPlayerEquipment> loadout = DBHelper::GetPlayerEquipment();
        for (int slot = 0; slot < 6; ++slot) {
            Own("worn-" + std::to_string(slot), kSixSlots[slot], ItemRarity::Exalted);
            loadout->SetItem(kGearSlots[slot], "worn-" + std::to_string(slot));
        }
        DBHelper::AddNewItem(loadout);
    }

    // "" when the badge is out, "dot" for the plain one, else the picture on it.
    static std::string Badge() {
        if (!IsShown("BtnLoadout/icon_notice")) return "";
        const UiImage& picture = *Home().imgLoadoutNoti;
        return picture.GetNode().IsActive() ? std::string(picture.GetSprite().Name()) : "dot";
    }
};

TEST_F(LoadoutBadgeTest, TheBadgeSaysWearBeforeRaiseAndStaysOutWhileTheTabIsLockedOrNothingIsToDo) {
    Own("spare", "IronHelm", ItemRarity::Common);
    Home().CheckNotiFeature_Loadout();
    EXPECT_EQ(Badge(), "") << "the tab is not unlocked yet";

    GameFeaturesUtils::SetUnlockFeature(GameFeature::Loadout);
    Home().CheckNotiFeature_Loadout();
    EXPECT_EQ(Badge(), "plus") << "the helmet slot is empty";

    WearTheBest();
    Home().CheckNotiFeature_Loadout();
    EXPECT_EQ(Badge(), "") << "nothing beats what is worn, and nothing can be paid for";

    DBHelper::GetGameData()->gold = 1000000;
    for (const char* slot : {"weapon", "helmet", "gloves", "armor", "belt", "boots"})
        DBHelper::GetGameData()->data->material[slot] = 1000;
    Home().CheckNotiFeature_Loadout();
    EXPECT_EQ(Badge(), "up");

    // The tab's own findings: merges and heroes light the plain dot when nothing is to wear or raise.
    DBHelper::GetGameData()->gold = 0;
    Home().CheckNotiFeature_Loadout(true, false, false, false);
    EXPECT_NE(Badge(), "");
    Home().CheckNotiFeature_Loadout(false, false, false, true);
    EXPECT_EQ(Badge(), "plus") << "a stone to socket is something to wear";
    Home().CheckNotiFeature_Loadout(false, false, false, false);
    EXPECT_EQ(Badge(), "");
}

TEST_F(LoadoutBadgeTest, TheVisitsFirstLightWaitsForTheTabToUnlock) {
    GamePlayerPrefs::SetInt(GamePlayerPrefs::SHOULD_SHOW_TUT, 0);
    Own("spare", "IronHelm", ItemRarity::Common);
    Home().ShowFirstLoadoutNoti();
    EXPECT_EQ(Badge(), "") << "the helmet could be worn, but the tab is locked";

    GameFeaturesUtils::SetUnlockFeature(GameFeature::Loadout);
    Home().ShowFirstLoadoutNoti();
    EXPECT_NE(Badge(), "");
}

TEST_F(LoadoutBadgeTest, AnyPopupThatClosesOverHomeWorksTheBadgeOutAgain) {
    GameFeaturesUtils::SetUnlockFeature(GameFeature::Loadout);
    Home().ShowLoadoutNoti(false, false, false, false);
    Own("spare", "IronHelm", ItemRarity::Common);
    Tap("BtnInventory");
    RunSeconds(0.5f);
    ASSERT_TRUE(IsShown("PopupInventory"));
    EXPECT_EQ(Badge(), "");
    Tap("PopupInventory/BtnClose");
    RunSeconds(0.5f);
    EXPECT_EQ(Badge(), "plus");
}

TEST_F(LoadoutBadgeTest, TheBagIsLitWhileAChestWaitsAndGoesOutWhenItClosesWithNone) {
    Home().CheckNotiFeature_Inventory();
    EXPECT_FALSE(IsShown("BtnInventory/icon_notice"));
    DBHelper::GetGameData()->data->chest_select_rarity[std::to_string(static_cast<int>(ItemRarity::Epic))] = 1;
    Home().CheckNotiFeatures();
    EXPECT_TRUE(IsShown("BtnInventory/icon_notice"));

    Tap("BtnInventory");
    RunSeconds(0.5f);
    ASSERT_TRUE(IsShown("PopupInventory"));
    EXPECT_TRUE(IsShown("TabConsumables/icon_notice"));
    // Opened elsewhere meanwhile: the bag closes with no chest in it.
    DBHelper::GetGameData()->data->chest_select_rarity.clear();
    Tap("PopupInventory/BtnClose");
    RunSeconds(0.5f);
    EXPECT_FALSE(IsShown("PopupInventory"));
    EXPECT_FALSE(IsShown("BtnInventory/icon_notice"));
}

}  // namespace
