// The close-up of one item, which gear and stones share: the same card for the same rarity, one answer a showing, and
// nothing shown for an item that is gone.

#include "data/catalogue/alchemy/alchemy_stones.h"
#include "data/catalogue/alchemy/db_player_alchemy_stone_item.h"
#include "data/catalogue/equipment/db_player_equipment_item.h"
#include "data/catalogue/equipment/player_equipment.h"
#include "data/catalogue/talents/talents.h"
#include "data/save/game_data.h"
#include "data/store/tables.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "foundation/loaders/images.h"
#include "foundation/loading/logo_anim.h"
#include "foundation/popups/home_popups.h"
#include "foundation/scenes/scene_config.h"
#include "home/features/game_features_utils.h"
#include "home/scene/scene_home.h"
#include "loadout/alchemy/panel_alchemy_fuse.h"
#include "loadout/alchemy/panel_alchemy_item.h"
#include "loadout/alchemy/popup_alchemy.h"
#include "loadout/alchemy/popup_alchemy_stone_detail.h"
#include "loadout/alchemy/popup_equip_alchemy_stone.h"
#include "loadout/equipment/equipment_perk_item.h"
#include "loadout/equipment/popup_equipment_detail.h"
#include "loadout/equipment/popup_equipment_scrap.h"
#include "loadout/equipment/popup_upgrade_result.h"
#include "loadout/merge/panel_fuse.h"
#include "support/data_test.h"
#include "support/free_rewards_test.h"
#include "support/ui_test.h"

namespace {

constexpr int kLegendary1 = 7;

class ItemDetailTest : public WithUi<ShippedDataTest> {
protected:
    ItemDetailTest() { CreatePlayer(); }

    // The row starts with onNew at 1, as OwnStone's does, so that a test can see a showing clear
    // the mark.
    static Shared<EquipmentModel> OwnGear(const std::string& uid, int rarity) {
        DBHelper::AddNewItem(ShareCopy(DBPlayerEquipmentItem{.uid = uid,
                                                             .playerUid = kPlayerId,
                                                             .level = 1,
                                                             .rarity = rarity,
                                                             .onNew = 1,
                                                             .e_name_code = "CorsairCoat"}));
        return DBHelper::GetPlayerEquipmentItemByUid(uid);
    }
    static Shared<AlchemyStoneModel> OwnStone(const std::string& uid, int rarity) {
        DBHelper::AddNewItem(ShareCopy(DBPlayerAlchemyStoneItem{
            .uid = uid, .playerUid = kPlayerId, .rarity = rarity, .onNew = 1, .e_name_code = "ThunderStone"}));
        return DBHelper::GetPlayerAlchemyItemByUid(uid);
    }

    // For each perk line that shows, whether it is still locked.
    static std::vector<bool> Locks(const ItemCard& card) {
        std::vector<bool> locks;
        // Unset and hidden lines are left out, and the order of m_PerkLines is kept, so back() is
        // the last perk line on the card.
        for (const Ref<EquipmentPerkItem>& line : card.m_PerkLines)
            if (line && line->IsActive()) locks.push_back(line->iconLock->IsActive());
        return locks;
    }
};

TEST_F(ItemDetailTest, GearAndStonesShowOneCardForOneRarityAndClearTheirNewMark) {
    const Task<PopupEquipmentAction> gear = PopupEquipmentDetail::OpenAsync(OwnGear("coat", kLegendary1), false);
    // Both close-ups are open at once so that their cards can be compared. The true opens the
    // stone as one already in a socket, which gives it BtnReplace; the false gives the coat
    // BtnEquip.
    const Task<PopupEquipmentAction> stone = PopupAlchemyStoneDetail::OpenAsync(OwnStone("thunder", kLegendary1), true);
    RunSeconds(0.2f);
    const PopupEquipmentDetail& gearPopup = PopupEquipmentDetail::getInstance();
    const PopupAlchemyStoneDetail& stonePopup = PopupAlchemyStoneDetail::getInstance();
    ASSERT_TRUE(gearPopup.IsShowing());
    ASSERT_TRUE(stonePopup.IsShowing());

    EXPECT_EQ(TextOf("PopupEquipmentDetail/TxtRarity"), TextOf("PopupAlchemyStoneDetail/TxtRarity"));
    EXPECT_EQ(gearPopup.txtRarity->GetColor(), stonePopup.txtRarity->GetColor());
    EXPECT_EQ(gearPopup.TitleBg->GetSprite(), Sprite::Load("Images/UI/Header_Yellow"));
    EXPECT_EQ(stonePopup.TitleBg->GetSprite(), Sprite::Load("Images/UI/Header_Yellow"));
    EXPECT_EQ(gearPopup.iconMaterial->GetSprite(), Sprite::Load("Images/Equipment/Icon/ic_armor"));
    EXPECT_TRUE(gearPopup.iconStat->GetSprite());
    // A Legendary_1 item has its perks up to Legendary; Mythical's stays locked.
    for (const ItemCard* card : {static_cast<const ItemCard*>(&gearPopup), static_cast<const ItemCard*>(&stonePopup)}) {
        const std::vector<bool> locks = Locks(*card);
        // This has to stop the test on an empty list, because back() on an empty vector is
        // undefined.
        ASSERT_FALSE(locks.empty());
        EXPECT_TRUE(locks.back());
        // With the check on back(), this pins one lock, at the end: false, false, true passes,
        // while false, true, true or true, false, false fails.
        EXPECT_EQ(std::ranges::count(locks, true), 1);
    }
    // Each kind's own parts: a stone from a socket its buttons and kind, gear its level.
    EXPECT_TRUE(IsShown("PopupAlchemyStoneDetail/BtnReplace"));
    EXPECT_FALSE(TextOf("PopupAlchemyStoneDetail/TxtType").empty());
    // Only the level and the slash after it are looked for, so the highest level may change with
    // the catalogue.
    EXPECT_NE(TextOf("PopupEquipmentDetail/TxtLevel").find("1/"), std::string::npos);
    // The marks are read from the stored rows, so clearing them on the popup's model alone would
    // not pass.
    EXPECT_EQ(DBHelper::GetDBPlayerEquipmentFromDB("coat")->onNew, 0);
    EXPECT_EQ(DBHelper::GetDBPlayerAlchemyFromDB("thunder")->onNew, 0);
    // No button has been tapped: showing an item clears its mark but does not answer for the
    // player.
    EXPECT_FALSE(gear.IsDone());
    EXPECT_FALSE(stone.IsDone());
}

// The power toast with its emblem goes back to its pool once the emblem has played, and without it after a second.
TEST_F(ItemDetailTest, ThePowerToastGoesOnceItsEmblemHasPlayed) {
    PopupPowerUp::InitTrashMan();
    for (const bool emblem : {true, false}) {
        SCOPED_TRACE(emblem ? "with the emblem" : "without");
        PopupPowerUp& toast = PopupPowerUp::getInstance();
        toast.Show(120, 5, emblem);
        // The second pass follows a showing with the emblem, so this also checks that the emblem
        // does not linger from the last use.
        EXPECT_EQ(toast.logoAnim->IsActive(), emblem);
        RunSeconds(0.5f);
        EXPECT_TRUE(toast.IsActive());
        // The two waits bracket the toast's life in both cases: still up at 0.5 seconds, gone by
        // 1.5.
        RunSeconds(1);
        EXPECT_FALSE(toast.IsActive());
    }
}

TEST_F(ItemDetailTest, EachShowingAnswersOnceAndAnItemThatIsGoneShowsNothing) {
    const Task<PopupEquipmentAction> stone = PopupAlchemyStoneDetail::OpenAsync(OwnStone("thunder", 2), true);
    RunSeconds(0.2f);
    Tap("PopupAlchemyStoneDetail/BtnReplace");
    // The result may be read only once the task is done, so this stops the test otherwise.
    ASSERT_TRUE(stone.IsDone());
    EXPECT_EQ(stone.Result(), PopupEquipmentAction::Replace);
    // A stone's close-up goes for good; gear's stays, hidden, for the next showing.
    EXPECT_FALSE(IsShown("PopupAlchemyStoneDetail"));
    const Task<PopupEquipmentAction> gear = PopupEquipmentDetail::OpenAsync(OwnGear("coat", 2), false);
    RunSeconds(0.2f);
    Tap("PopupEquipmentDetail/BtnEquip");
    ASSERT_TRUE(gear.IsDone());
    EXPECT_EQ(gear.Result(), PopupEquipmentAction::Equip);
    EXPECT_FALSE(PopupEquipmentDetail::getInstance().IsShowing());

    // The copy matches an owned stone in everything but its uid, so only a lookup by uid can tell
    // that it is gone.
    AlchemyStoneModel gone = *OwnStone("gone", 2);
    gone.m_Uid = "never-owned";
    const Task<PopupEquipmentAction> none = PopupAlchemyStoneDetail::OpenAsync(ShareCopy(gone), true);
    // No frame runs between the call and this check, so OpenAsync has to finish the task itself.
    // An opener that waits on it is not left hanging.
    ASSERT_TRUE(none.IsDone());
    EXPECT_EQ(none.Result(), PopupEquipmentAction::None);
    EXPECT_FALSE(PopupAlchemyStoneDetail::getInstance().IsShowing());
}

// The opener hears the answer while the popup still shows; the popup goes after.
TEST_F(ItemDetailTest, TheAnswerComesBeforeThePopupGoes) {
    PopupEquipmentDetail& detail = PopupEquipmentDetail::getInstance();
    std::vector<std::pair<std::string, bool>> heard;
    // The callback notes whether the popup is showing at the moment of the answer. True there and
    // false after the tap together prove the order.
    detail.Show(
        OwnGear("coat", 2), false,
        [&heard, &detail](PopupEquipmentAction action) { heard.emplace_back(EnumName(action), detail.IsShowing()); },
        true);
    RunSeconds(0.2f);
    Tap("PopupEquipmentDetail/BtnEquip");
    EXPECT_FALSE(detail.IsShowing());

    PopupEquipmentScrap& scrap = PopupEquipmentScrap::getInstance();
    // Closing the scrap popup without a choice still has to answer, with None, or its opener would
    // never hear.
    scrap.Show(DBHelper::GetPlayerEquipmentItemByUid("coat"), [&heard](PopupEquipmentScrap::ScrapType choice) {
        heard.emplace_back(choice == PopupEquipmentScrap::ScrapType::None ? "None" : "Chosen",
                           IsShown("PopupEquipmentScrap"));
    });
    RunSeconds(0.2f);
    Tap("PopupEquipmentScrap/BtnClose");
    RunFrames(1);
    EXPECT_FALSE(IsShown("PopupEquipmentScrap"));
    // The whole list is compared, so a popup that answers twice fails as well as one that answers
    // too late.
    EXPECT_EQ(heard, (std::vector<std::pair<std::string, bool>>{{"Equip", true}, {"None", true}}));
}

// The upgrade button is drawn yellow and the upgrade-to-max button green, whatever the purse holds.
TEST_F(ItemDetailTest, TheUpgradeButtonsAreYellowAndGreen) {
    // An empty purse is the case that could turn a button grey. The true asked for below is the
    // coloured picture, where false would be the grey one.
    DBHelper::GetGameData()->gold = 0;
    PopupEquipmentDetail::OpenAsync(OwnGear("coat", 2), false);
    RunSeconds(0.2f);
    const PopupEquipmentDetail& detail = PopupEquipmentDetail::getInstance();
    ASSERT_TRUE(detail.imgBtnUpgrade && detail.imgBtnMaxlevel);
    EXPECT_EQ(detail.imgBtnUpgrade->GetSprite(), GameUtils::LoadButtonYellow(true));
    EXPECT_EQ(detail.imgBtnMaxlevel->GetSprite(), GameUtils::LoadButtonGreen(true));
}

TEST_F(ItemDetailTest, AtHomeAShowingRedrawsTheLoadoutBadge) {
    // The notices and the unlock come before home opens, so that home comes up with the Loadout
    // feature already unlocked.
    ReadFirstNotices();
    GameFeaturesUtils::SetUnlockFeature(GameFeature::Loadout);
    SceneHome::Open(SceneConfig::SCENE_SPLASH, "");
    ASSERT_TRUE(RunUntil([] { return SceneHome::instance() != nullptr; }));
    RunSeconds(0.5f);
    // A piece for an empty slot, gained since the badge was last drawn.
    SceneHome::instance()->CheckNotiFeature_Loadout();
    // The badge has to start dark, or finding it lit later would prove nothing.
    ASSERT_FALSE(IsShown("BtnLoadout/icon_notice"));
    // The + turns each captureless lambda into a plain function pointer. Without it the two pairs
    // would have different types and could not share one list.
    for (const auto& [open, name] :
         {std::pair{+[] { PopupEquipmentDetail::OpenAsync(OwnGear("coat", 2), false); }, "PopupEquipmentDetail"},
          std::pair{+[] { PopupAlchemyStoneDetail::OpenAsync(OwnStone("thunder", 2), false); },
                    "PopupAlchemyStoneDetail"}}) {
        SCOPED_TRACE(name);
        // The first pass leaves the badge lit, so it is put out by hand before each showing; then
        // only the showing can light it again.
        SceneHome::instance()->ShowLoadoutNoti(false, false, false, false);
        open();
        RunSeconds(0.2f);
        EXPECT_TRUE(IsShown(name));
        EXPECT_TRUE(IsShown("BtnLoadout/icon_notice"));
    }
}

TEST_F(ItemDetailTest, AnUpgradeThatTheRulesRefuseChangesNothingAndSaysNothing) {
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    // Gold and material are plentiful, so a refusal cannot come from a price that the player is
    // unable to pay.
    gameData->gold = 100000;
    gameData->data->material["armor"] = 100;
    PopupEquipmentDetail::OpenAsync(OwnGear("coat", 2), false);
    RunSeconds(0.2f);
    // Read while the row still stands at level 1, to be compared after each refused tap.
    const std::string costs = TextOf("PopupEquipmentDetail/PriceGold/Label");
    // The piece has moved on since the popup read it, as another screen would leave it.
    const Shared<DBPlayerEquipmentItem> row = DBHelper::GetDBPlayerEquipmentFromDB("coat");
    // The row is written back under the same uid, so the tables say level 3 while the popup was
    // opened on a level 1 piece.
    row->level = 3;
    DBHelper::AddNewItem(row);
    for (const char* button : {"PopupEquipmentDetail/BtnUpgrade", "PopupEquipmentDetail/BtnMaxLevel"}) {
        SCOPED_TRACE(button);
        Tap(button);
        RunSeconds(0.5f);
        EXPECT_FALSE(IsShown("PopupMessage"));
        EXPECT_FALSE(IsShown("Toast"));
        EXPECT_TRUE(PopupEquipmentDetail::getInstance().IsShowing());
        // The same costs show that the refused tap did not redraw the popup for the row's new
        // level.
        EXPECT_EQ(TextOf("PopupEquipmentDetail/PriceGold/Label"), costs);
    }
    // Level 3 rules out both ways of going wrong with a single upgrade: from the popup's level 1
    // it would leave 2, and from the row's level 3 it would leave 4.
    EXPECT_EQ(DBHelper::GetDBPlayerEquipmentFromDB("coat")->level, 3);
    EXPECT_EQ(gameData->gold, 100000);
    EXPECT_EQ(gameData->data->material.GetOr("armor"), 100);
}

// The close-ups open over the loadout, so closing one must not set home's own popups going there.
TEST_F(ItemDetailTest, ClosingTheLoadoutsPopupsLeavesHomesOwnPopupsWaiting) {
    // Stands in for home and records what popups tell it. The count goes up by one for a showing
    // and down by one for a hiding, and looksAgain keeps the flag of each hiding, where true would
    // have home look for its own popups.
    struct Home : HomePopupHost {
        std::vector<bool> looksAgain;
        int open = 0;
        int OnShowPopup(Node&) override { return ++open; }
        int OnHidePopup(Node&, bool checkGameFeatureStatus) override {
            looksAgain.push_back(checkGameFeatureStatus);
            return --open;
        }
    } home;
    const Ref<Node> scene = Node::Create("Home");
    // The host is attached before any popup opens, so that it hears them all. It is declared
    // before the scene and so is destroyed after it.
    HomePopups::Attach(*scene, home);
    const Shared<EquipmentModel> coat = OwnGear("coat", 2);
    // Each opener has the same signature, so that the three can share a list: the stone's takes
    // the coat and ignores it, and adds a stone of its own.
    for (const auto& [open, close] :
         {std::pair{+[](const Shared<EquipmentModel>& item) { PopupEquipmentDetail::OpenAsync(item, false); },
                    "PopupEquipmentDetail/BtnClose"},
          std::pair{
              +[](const Shared<EquipmentModel>&) { PopupAlchemyStoneDetail::OpenAsync(OwnStone("stone", 2), false); },
              "PopupAlchemyStoneDetail/BtnClose"},
          std::pair{+[](const Shared<EquipmentModel>& item) { PopupEquipmentScrap::OpenAsync(item); },
                    "PopupEquipmentScrap/BtnClose"}}) {
        SCOPED_TRACE(close);
        home.looksAgain.clear();
        open(coat);
        RunSeconds(0.2f);
        // Without this a popup that never told the host anything would pass the later check for 0.
        ASSERT_EQ(home.open, 1);
        Tap(close);
        RunFrames(2);
        EXPECT_EQ(home.open, 0);
        // One false means one hiding, and one that does not ask home to look again. A second
        // notice would make the list longer and fail.
        EXPECT_EQ(home.looksAgain, std::vector{false});
    }
    // So do the merge panel and the stones' screens, which open from the loadout too.
    home.looksAgain.clear();
    // These are closed through Hide instead of a button, and the flags gather over all five
    // passes, since the list is cleared only before the loop.
    for (const auto& [show, hide] :
         {std::pair{+[] { PanelFuse::getInstance().Show(); }, +[] { PanelFuse::getInstance().Hide(); }},
          std::pair{+[] { PopupAlchemy::getInstance().Show(); }, +[] { PopupAlchemy::getInstance().Hide(); }},
          std::pair{+[] { PanelAlchemyFuse::getInstance().Show(); }, +[] { PanelAlchemyFuse::getInstance().Hide(); }},
          std::pair{+[] { PanelAlchemyItem::getInstance().Show(); }, +[] { PanelAlchemyItem::getInstance().Hide(); }},
          std::pair{+[] { PopupEquipAlchemyStone::getInstance().ShowItem(AlchemySlotType::HP_Slot_1, ""); },
                    +[] { PopupEquipAlchemyStone::getInstance().Hide(); }}}) {
        show();
        RunSeconds(0.2f);
        hide();
        RunFrames(2);
    }
    // Five showings and five hidings bring the count back to 0, with one false for each screen.
    EXPECT_EQ(home.open, 0);
    EXPECT_EQ(home.looksAgain, std::vector(5, false));
}

// Built on FreeRewardsTest for its adverts and not on ItemDetailTest, so OwnGear is not at hand
// and the test adds its row itself.
class GearFreeUpgradeTest : public FreeRewardsTest<ShippedDataTest> {
protected:
    GearFreeUpgradeTest() { CreatePlayer(); }
};

TEST_F(GearFreeUpgradeTest, AnAdvertClosedEarlyAsksToTryAgainForASecondAndRaisesNothing) {
    DBHelper::AddNewItem(ShareCopy(DBPlayerEquipmentItem{
        .uid = "coat", .playerUid = kPlayerId, .level = 1, .rarity = 2, .e_name_code = "CorsairCoat"}));
    // Short of gold after three paid levels, the next is offered for an advert.
    DBHelper::GetGameData()->gold = 0;
    DBHelper::GetAdUpgradeData("UpgradeEquipment")->SetCumulativeNormalUpgrade(3);
    PopupEquipmentDetail::OpenAsync(DBHelper::GetPlayerEquipmentItemByUid("coat"), false);
    RunSeconds(0.2f);
    ASSERT_TRUE(IsShown("PopupEquipmentDetail/BtnFreeAdUpgrade"));
    Tap("PopupEquipmentDetail/BtnFreeAdUpgrade");
    ASSERT_TRUE(RunUntil([] { return IsShown("BtnCloseAd"); }));
    // The advert runs for a second and is then closed by its button, before it has earned the free
    // level.
    RunSeconds(1);
    Tap("BtnCloseAd");
    ASSERT_TRUE(RunUntil([] { return IsShown("Toast"); }));
    EXPECT_EQ(TextOf("Toast"), "Please try again latter!");
    // Counted from the moment the toast is first seen, so half a second is left over beyond the
    // second it stays up.
    RunSeconds(1.5f);
    EXPECT_FALSE(IsShown("Toast")) << "shown for a second";
    // The piece is read again by uid, so this is the stored level and not what the popup holds.
    EXPECT_EQ(DBHelper::GetPlayerEquipmentItemByUid("coat")->m_Level, 1);
}

}  // namespace
