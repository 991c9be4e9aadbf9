/*
 * Opens the battle pass's panels and popups in a running UI and checks what the player would read,
 * tap and pay. The fixture fixes the clock, one season, its levels and the player's rubies, and
 * the expected figures follow from those. Taps and network answers take effect over later frames,
 * so tests run frames between an action and its check. The header test adds a LocalBackend that
 * serves one picture.
 */
#include "backend/api/api_service.h"
#include "data/battle_pass/battle_pass.h"
#include "data/battle_pass/battle_pass_utils.h"
#include "data/enums/game_feature.h"
#include "data/save/progress.h"
#include "engine/assets/package.h"
#include "engine/core/services.h"
#include "engine/scene/prefab.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "foundation/images/remote_image.h"
#include "foundation/kit/kit.h"
#include "local_backend/local_backend.h"
#include "platform/device.h"
#include "progression/battle_pass/bp_boost_item.h"
#include "progression/battle_pass/bp_reward_item.h"
#include "progression/battle_pass/panel_bp_reward.h"
#include "progression/battle_pass/popup_battle_pass.h"
#include "progression/battle_pass/popup_purchase_bp.h"
#include "support/data_test.h"
#include "support/ui_test.h"

namespace {

using DBHelper::Progress;

// Season 4 runs through April with three levels, at 0, 10 and 20 points.
class BattlePassPanelsTest : public WithUi<DataTest> {
protected:
    // Sets up the numbers that the tests count on: 2 April 2025 at 10:00, a price of 2 rubies a
    // point, and a player with 100 rubies. Changing one of them changes expected texts and sums
    // further down.
    BattlePassPanelsTest() {
        GetClock().Set(DateTime(2025, 4, 2, 10, 0, 0));
        AddRows<DBBattlePassSeason>(R"({"season":4,"show":1,"start_date":"2025-04-01","end_date":"2025-05-01"})");
        AddRows<DBBattlePassReward>(R"([
            {"season":4,"rewardId":1,"token":0,"box_normal":[{"item_type":"gold","amount":5}]},
            {"season":4,"rewardId":2,"token":10,"box_normal":[{"item_type":"gold","amount":5}]},
            {"season":4,"rewardId":3,"token":20,"box_normal":[{"item_type":"gold","amount":5}]}])");
        SetConfig("bp_pass_pride", "2");
        Progress().bp_season = 4;
        Progress().SetUnlockedFeature(GameFeature::BattlePass);
        m_Game->level = 10;
        m_Game->ruby = 100;
    }

    // Loads a prefab into a centred holder of the given size and returns the instance. Panels and
    // items that are not popups need such a parent to be laid out in.
    template <class T>
    T& Place(const std::string& path, float width, float height) {
        Ref<Node> holder;
        kit::Hud(Node::Create("Screen"),
                 kit::View("Holder").Size(width, height).Over(kit::Anchor::Center).Into(holder));
        return Prefab<T>::Load(path).Instantiate({.parent = &*holder});
    }

    Shared<DBGameData> m_Game = CreatePlayer();
};

TEST_F(BattlePassPanelsTest, ABadgeOfTheRewardPanelBuysTheMissingPointsAtTheirPriceAndTheLastBuysNothing) {
    Progress().bp_token = 5;
    PanelBPReward& panel = Place<PanelBPReward>(PanelBPReward::kTemplate, 600, 300);
    panel.LoadReward(4);
    RunFrames(20);
    ASSERT_EQ(panel.listExistingItems.size(), 3u);
    // There is no level after the third, and -1 says so; the click on it must therefore offer no
    // purchase.
    EXPECT_EQ(panel.listExistingItems[2]->token_next, -1);

    panel.listExistingItems[2]->ClickByPass();
    RunFrames(5);
    EXPECT_FALSE(IsShown("PopupConfirmRuby")) << "nothing lies beyond the last level";

    // The level at position 1 leads to 20 points: 15 missing at 2 rubies each.
    panel.listExistingItems[1]->ClickByPass();
    RunFrames(30);
    EXPECT_EQ(TextOf("TxtRuby"), "30");
    Tap("BtnContinue");
    RunFrames(60);
    // 15 points at 2 rubies cost 30, which leaves 70 of 100, and 5 + 15 gives the 20 points that
    // the next level needs.
    EXPECT_EQ(m_Game->ruby, 70);
    EXPECT_EQ(Progress().bp_token, 20);
}

TEST_F(BattlePassPanelsTest, ABoostReadsAsAPercentageExceptEnergyAndThePremiumLineIsItsText) {
    BPBoostItem& item = Place<BPBoostItem>(BPBoostItem::kTemplate, 400, 80);
    // The fraction 0.15 is shown as 15%, while energy_add is shown as the plain number it is. For
    // unlock_bp_premium the value does not appear in the text at all.
    item.SetItem("atk_percent", 0.15f);
    EXPECT_EQ(item.txtBoost->Text(), "Attack bonus: 15%");
    item.SetItem("energy_add", 3);
    EXPECT_EQ(item.txtBoost->Text(), "Stamina: 3");
    item.SetItem("unlock_bp_premium", 0);
    EXPECT_EQ(item.txtBoost->Text(), "Unlocks the pass's rewards at every level");
}

TEST_F(BattlePassPanelsTest, ThePassOfferGivesTheTimeLeftOnALineUnderItsWords) {
    PopupPurchaseBP::ShowPurchaseBP(false);
    RunFrames(5);
    // From 2 April 10:00, 28 days lead to 30 April 10:00, and 14 hours more to the season's end at
    // midnight.
    EXPECT_EQ(PopupPurchaseBP::getInstance().txtSeasonTime->Text(), "Season ends in:\n28d 14h");
    // Exactly the end date: the season already counts as over at that moment.
    GetClock().Set(DateTime(2025, 5, 1));
    // Showing the popup again must refresh its text at once, as no frame runs before the check.
    PopupPurchaseBP::ShowPurchaseBP(true);
    EXPECT_EQ(PopupPurchaseBP::getInstance().txtSeasonTime->Text(), "Season ended");
}

TEST_F(BattlePassPanelsTest, ThePassAsksForTheNetworkOnlyWhenItOpensWithout) {
    PopupBattlePass::ShowBattlePass();
    RunFrames(10);
    ASSERT_TRUE(IsShown("PopupBattlePass"));
    EXPECT_FALSE(IsShown("PopupMessage"));
    // Closed first, so that the next call is a new opening and not a popup that was already up.
    PopupBattlePass::getInstance().Hide();

    // Being offline must not keep the pass shut: the checks below want both the pass and the
    // message on screen.
    Services::Get<Device>().m_IsOnline = false;
    PopupBattlePass::ShowBattlePass();
    RunFrames(10);
    EXPECT_TRUE(IsShown("PopupBattlePass"));
    EXPECT_TRUE(IsShown("PopupMessage")) << "the pass asks for the network as it shows";
}

// The season's picture is a path on the game's server; one that the server does not have leaves the shipped banner.
TEST_F(BattlePassPanelsTest, TheHeaderShowsTheSeasonsPictureFromTheServerOrElseTheShippedBanner) {
    // The picture is registered as "season/four" and asked for as "/images/season/four.png". Any
    // other name is unknown to this backend, which the second half of the test relies on.
    LocalBackend backend({.dataFolder = Folder(),
                          .shippedTables = Package::Folder() / "vrk_database.db",
                          .content = "{}",
                          .pictures = {{"season/four", R"(<svg xmlns="http://www.w3.org/2000/svg" width="56" height="12"
                              viewBox="0 0 56 12"><rect width="56" height="12" fill="#2fb3a3"/></svg>)"}}});
    // Has to be set before the popup opens, since the header's picture is requested from this
    // address.
    APIService::getInstance().API_ENDPOINT = backend.Address();
    // Tells the two outcomes apart by the sprite's path: a full address for a picture from the
    // server, an asset path for the shipped banner.
    const auto shown = [] {
        return PopupBattlePass::getInstance().m_ImgTop->GetNode().Require<UiImage>().GetSprite().Path();
    };
    // The season's row owns this object, so a later change through the reference is what the next
    // opening reads.
    BPSeasonData& data = *(DBHelper::GetBPSeason(4)->data = MakeShared<BPSeasonData>());
    data.top_img = "/images/season/four.png";
    PopupBattlePass::ShowBattlePass();
    EXPECT_TRUE(RunUntil([&] { return shown() == backend.Address() + data.top_img; }));

    PopupBattlePass::getInstance().Hide();
    // The first picture was on show a moment ago, so this also proves that it does not linger when
    // the next one cannot be had.
    data.top_img = "/images/season/five.png";
    PopupBattlePass::ShowBattlePass();
    // A failed request leaves nothing to wait for, so the test gives it a fixed second.
    RunSeconds(1);
    EXPECT_EQ(shown(), "Images/BattlePass/season_banner");
}

}  // namespace
