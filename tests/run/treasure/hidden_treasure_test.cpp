/*
 * Takes a touched hidden chest through its popup, from the locked reel over the advert and the
 * spin to the claim or the close. TouchChest fixes the treasure and opens the popup, StartAd with
 * FinishAd or CloseAdEarly plays the advert's part, and the outcome is read from the run's passive
 * perks or the saved gold. The treasure is set before the hero triggers the chest, and time is run
 * for the spin before the claim is tapped. The last test looks at the reel's easing curve and
 * cells instead.
 */
#include "data/catalogue/loot/db_treasure.h"
#include "data/catalogue/perks/db_perk.h"
#include "data/catalogue/perks/perk_model.h"
#include "data/catalogue/perks/perks.h"
#include "engine/ui/ui_rect.h"
#include "run/drops/item_support.h"
#include "run/popups/perks/ui_apply_perk_in_game.h"
#include "run/popups/run_popups_fixture.h"
#include "run/treasure/item_treasure.h"
#include "run/treasure/popup_hidden_treasure.h"
#include "support/screenshot.h"

namespace {

// A hidden chest in a run of world 2, whose treasure is a perk or the world's gold.
class HiddenTreasureTest : public RunPopupsTest {
protected:
    HiddenTreasureTest() {
        AddRows<DBPerk>(R"({"name_code": "TheHeart", "category": "PassiveSkill", "passive_level_values": {"stats": [
                            {"passive_stat": "hp_max", "passive_values": [0.1, 0.1, 0.1, 0.1, 0.1]}]}})");
        Run().LoadAllPerksData();
        Run().RefreshListPerks();
        // With TheHeart as the sole perk on the level-up list, the test can expect a Perk treasure
        // by name, whatever the draw.
        Run().m_ListPerksForLevelUp = {DBHelper::GetPerkModelByNameCode("TheHeart")};
    }

    // A chest with a treasure drawn, touched by the hero.
    ItemHiddenChest& TouchChest(std::string_view item) {
        ItemHiddenChest& chest = Node::Create("HiddenChest").Add<ItemHiddenChest>();
        // The amounts go by world number: in world 2 the entry at index 2 counts, so a Gold chest
        // pays 300 and not 100.
        chest.m_Treasure = ShareCopy(DBTreasure{.item = std::string(item), .weight = 1, .worlds = {0, 100, 300}});
        chest.OnHeroTrigger(*Manager().m_Hero);
        // Callers look at the popup straight after this, so it is given half a second to open.
        RunSeconds(0.5f);
        return chest;
    }
    static ItemTreasure& Reel() { return *PopupHiddenTreasure::getInstance().itemTreasure; }
    // Gives the stack count, or 0 for a perk the run does not own, so that an expected 1 also
    // rules out a second grant.
    static int Held(std::string_view perk) {
        for (const auto& owned : Run().m_ListPassivePerks)
            if (owned->m_NameCode == perk) return owned->currentStacking;
        return 0;
    }
    void WatchAndSpin() {
        StartAd("PopupHiddenTreasure/BtnSpin");
        FinishAd();
        RunSeconds(2);
    }
};

TEST_F(HiddenTreasureTest, APerkRevealedForAnAdvertIsGrantedOnceByTheClaim) {
    // The Ref turns false once the chest is destroyed, which the last line of the test relies on.
    Ref<ItemHiddenChest> chest = TouchChest("Perk");
    EXPECT_TRUE(IsShown("PopupHiddenTreasure"));
    EXPECT_TRUE(InGameManager::IS_SHOWING_POPUP_PERK);
    EXPECT_FALSE(InGameManager::IS_PAUSE) << "the run goes on behind";
    EXPECT_TRUE(Reel().lockHolder->IsActive());
    EXPECT_FALSE(IsShown("PopupHiddenTreasure/Name")) << "a perk's name waits for the reveal";
    EXPECT_FALSE(IsShown("PopupHiddenTreasure/BtnClaim"));
    EXPECT_TRUE(IsShown("PopupHiddenTreasure/Offer"));
    Screenshot("hidden_treasure_locked");

    StartAd("PopupHiddenTreasure/BtnSpin");
    CloseAdEarly();
    // Three seconds are run so that a spin wrongly started by the closed advert would show in the
    // checks below.
    RunSeconds(3);
    EXPECT_TRUE(IsShown("PopupHiddenTreasure/BtnSpin")) << "an advert closed early leaves it locked";
    EXPECT_TRUE(IsShown("PopupHiddenTreasure/BtnClose"));
    EXPECT_TRUE(Reel().lockHolder->IsActive());

    StartAd("PopupHiddenTreasure/BtnSpin");
    // The spin is caught under way, before FinishAd, to see what the popup hides meanwhile.
    // Without a spin within 4 seconds those checks would mean nothing, hence the ASSERT.
    ASSERT_TRUE(RunUntil([] { return Reel().isSpinning; }, 4));
    EXPECT_FALSE(IsShown("PopupHiddenTreasure/Name")) << "nor while it spins";
    EXPECT_FALSE(IsShown("PopupHiddenTreasure/BtnClose")) << "no way out while it spins";
    EXPECT_FALSE(IsShown("PopupHiddenTreasure/Offer")) << "the advert's offer is taken";
    FinishAd();
    RunSeconds(2);
    Screenshot("hidden_treasure");
    EXPECT_EQ(TextOf("PopupHiddenTreasure/Name"), "The Heart");
    EXPECT_EQ(Held("TheHeart"), 0) << "not before the claim";

    // Taken before the tap, so that the popup's end can be seen afterwards.
    Ref<PopupHiddenTreasure> popup = PopupHiddenTreasure::getInstance();
    Tap("PopupHiddenTreasure/BtnClaim");
    EXPECT_FALSE(popup) << "gone with its claim button, so nothing more can be claimed";
    EXPECT_EQ(Held("TheHeart"), 1);
    EXPECT_FALSE(InGameManager::IS_SHOWING_POPUP_PERK);
    // The chest counts as finished at the claim, while its object lives on for a time.
    EXPECT_TRUE(chest->IS_FINISH);
    RunSeconds(0.6f);
    EXPECT_TRUE(UIApplyPerkInGame::getInstance().m_Banner->IsActive()) << "the banner names the perk";
    RunSeconds(3);
    EXPECT_FALSE(chest) << "the chest is gone";
}

TEST_F(HiddenTreasureTest, ABundleIsGrantedAndSavedOnceAndAChestClosedUnspunGivesNothing) {
    const int64_t gold = Game()->gold;
    Ref<ItemHiddenChest> first = TouchChest("Gold");
    Tap("PopupHiddenTreasure/BtnClose");
    EXPECT_EQ(Game()->gold, gold);
    EXPECT_TRUE(first->IS_FINISH);
    EXPECT_FALSE(InGameManager::IS_SHOWING_POPUP_PERK);
    // The first popup is given time to go before a second chest opens the next one.
    RunSeconds(0.5f);

    TouchChest("Gold");
    WatchAndSpin();
    EXPECT_FALSE(IsShown("PopupHiddenTreasure/Name")) << "a bundle has no name line";
    Screenshot("hidden_treasure_gold");
    Ref<PopupHiddenTreasure> popup = PopupHiddenTreasure::getInstance();
    Tap("PopupHiddenTreasure/BtnClaim");
    EXPECT_FALSE(popup) << "gone with its claim button, so nothing more can be claimed";
    EXPECT_EQ(Game()->gold, gold + 300) << "world 2's amount, once";
    SaveAndRestart();
    EXPECT_EQ(Game()->gold, gold + 300) << "and saved";
}

TEST_F(HiddenTreasureTest, TheReelRunsTenCellsAGoAndSettlesOnThePrize) {
    // The curve is pinned at its start, middle and end; between them it may leave the range, as
    // the negative value at 0.1 shows.
    for (const auto& [t, eased] : std::vector<std::pair<float, float>>{{0, 0}, {0.5f, 0.5f}, {1, 1}})
        EXPECT_NEAR(EasedInOutBack(t, 0.25f), eased, 1e-5f);
    EXPECT_LT(EasedInOutBack(0.1f, 0.25f), 0) << "it winds back first";

    TouchChest("Perk");
    ItemTreasure& reel = Reel();
    // Set before the spin, because the 31 cells and the two seconds expected below belong to this
    // number.
    reel.m_Number = 2;
    StartAd("PopupHiddenTreasure/BtnSpin");
    FinishAd();
    EXPECT_EQ(reel.itemHolder->Children().size(), 31u);
    EXPECT_FLOAT_EQ(reel.SpinDuration(), 2);
    RunSeconds(3);
    EXPECT_FALSE(reel.isSpinning);
    EXPECT_NEAR(UiRect::Of(*reel.itemHolder).AnchoredPosition().y, 0, 1e-3f) << "the first cell, the prize, in view";
}

}  // namespace
