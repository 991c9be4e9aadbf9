// The Talent tab through real taps: a purchase lights cells as a roulette, each at most once and no more than there
// are, and reveals the talent raised in a popup; a skip cuts the roulette short; and a reveal whose screen has gone is
// dropped instead of showing over what came next.

#include <gtest/gtest.h>

#include <set>

#include "data/catalogue/talents/talents.h"
#include "data/save/game_data.h"
#include "data/save/user_data.h"
#include "engine/animation/rig.h"
#include "foundation/scenes/scene_config.h"
#include "home/features/game_features_utils.h"
#include "home/header/ui_header.h"
#include "home/scene/scene_home.h"
#include "home/talents/item_upgrade.h"
#include "home/talents/scene_upgrade.h"
#include "home/world_map/scene_world.h"
#include "support/data_test.h"
#include "support/ui_test.h"

namespace {

// A player of level 7 with gold enough, on the Talent tab.
class TalentScreenTest : public WithUi<ShippedDataTest> {
protected:
    TalentScreenTest() {
        const Shared<DBGameData> game = CreatePlayer();
        game->level = 7;
        game->gold = 100000;
        // Already announced, so that no news stands over the tab.
        for (const GameFeature feature : GameFeaturesUtils::GetListNewFeatureUnlock())
            GameFeaturesUtils::SetUnlockFeature(feature);
        ReadFirstNotices();
        SceneHome::Open(SceneConfig::SCENE_SPLASH, "");
        EXPECT_TRUE(RunUntil([] { return SceneHome::instance() != nullptr; }));
        RunSeconds(0.5f);
        Tap("BtnTalent");
        RunSeconds(0.5f);
    }

    static SceneUpgrade& Screen() { return *Shown("SceneUpgrade").Get<SceneUpgrade>(); }

    // The cells whose highlight is on in this frame, by talent.
    static std::set<std::string> Lit() {
        std::set<std::string> lit;
        for (const Ref<ItemUpgrade>& cell : Screen().listItemUpgrade)
            if (cell->m_AnimSelect->GetNode().IsActive()) lit.insert(cell->GetNameCode());
        return lit;
    }

    // Frame by frame until the roulette ends, gathering every cell that it lit.
    std::set<std::string> WatchRoulette(float& seconds) {
        std::set<std::string> seen;
        seconds = 0;
        while (SceneUpgrade::IS_DOING_UPGRADE && seconds < 5) {
            for (const std::string& name : Lit()) seen.insert(name);
            RunFrames();
            seconds += 1.0f / 60;
        }
        return seen;
    }
};

TEST_F(TalentScreenTest, APurchaseLightsTenDifferentCellsThenRevealsTheTalentAndPaysOnce) {
    EXPECT_EQ(TextOf("TxtCount"), "Talents learnt: 0");
    const int64_t gold = DBHelper::GetGameData()->gold;
    const int price = DBHelper::GetUpgradePrice(0)->price;
    Tap("BtnUpgrade");
    EXPECT_FALSE(IsShown("BtnUpgrade"));
    EXPECT_FALSE(UIHeader::getInstance().IsShow()) << "the header steps aside for the show";
    float seconds = 0;
    const std::set<std::string> lit = WatchRoulette(seconds);
    EXPECT_EQ(lit.size(), 10u);
    EXPECT_NEAR(seconds, 2, 0.2f);
    EXPECT_EQ(DBHelper::GetGameData()->gold, gold - price);
    EXPECT_FALSE(IsShown("PopupUpgradeTalent")) << "the reveal waits two seconds";
    RunSeconds(2.1f);
    ASSERT_TRUE(IsShown("PopupUpgradeTalent"));
    // The first purchase's row names the talent that it raises.
    EXPECT_EQ(TextOf("PopupUpgradeTalent/TxtName"), "Strength");
    EXPECT_EQ(TextOf("PopupUpgradeTalent/TxtStat"), "0");
    EXPECT_TRUE(UIHeader::getInstance().IsShow());
    RunSeconds(1.6f);
    Tap("TapArea");
    RunSeconds(0.5f);
    EXPECT_FALSE(IsShown("PopupUpgradeTalent"));
    EXPECT_EQ(TextOf("TxtCount"), "Talents learnt: 1");
    EXPECT_TRUE(IsShown("BtnUpgrade"));
}

TEST_F(TalentScreenTest, TheSkipEndsTheRouletteAtOnceWithoutLightingAnotherCell) {
    Tap("BtnUpgrade");
    RunSeconds(0.5f);
    Tap("BtnSkip");
    float seconds = 0;
    const std::set<std::string> lit = WatchRoulette(seconds);
    EXPECT_LT(seconds, 0.1f);
    EXPECT_LE(lit.size(), 1u) << "only the cell that was lit as the skip came";
    // Paid with gold, the reveal keeps its delay.
    RunSeconds(1.5f);
    EXPECT_FALSE(IsShown("PopupUpgradeTalent"));
    RunSeconds(0.7f);
    EXPECT_TRUE(IsShown("PopupUpgradeTalent"));
}

TEST_F(TalentScreenTest, ARouletteOverFewerThanTenCellsEndsOnceEachIsLit) {
    SceneUpgrade& screen = Screen();
    screen.listItemUpgrade.resize(3);
    SceneUpgrade::IS_DOING_UPGRADE = true;
    Task<> roulette = screen.DoAnimateUpgrade();
    float seconds = 0;
    while (!roulette.IsDone() && seconds < 5) {
        RunFrames();
        seconds += 1.0f / 60;
    }
    SceneUpgrade::IS_DOING_UPGRADE = false;
    EXPECT_TRUE(roulette.IsDone());
    EXPECT_NEAR(seconds, 0.6f, 0.1f);
}

TEST_F(TalentScreenTest, AScreenThatGoesDropsItsRevealAndLeavesNoHeaderOrPopupOverWhatCameNext) {
    Tap("BtnUpgrade");
    float seconds = 0;
    WatchRoulette(seconds);
    SceneWorld::Open();
    ASSERT_TRUE(RunUntil([] { return SceneHome::instance() == nullptr; }));
    const bool headerShown = UIHeader::getInstance().IsShow();
    RunSeconds(2.5f);
    EXPECT_FALSE(IsShown("PopupUpgradeTalent"));
    EXPECT_EQ(UIHeader::getInstance().IsShow(), headerShown) << "nobody but the new screen decides on the header";
    EXPECT_FALSE(SceneUpgrade::IS_DOING_UPGRADE);
    EXPECT_EQ(DBHelper::GetPlayerUpgrade("Strength")->level, 1) << "the purchase itself stands";
}

}  // namespace
