/*
 * Checks the popups a player meets when gold or another resource runs short: the ruby price, the
 * buttons offered, the purchase itself, the list of ways to get more, and what the home is told.
 * The price comes from the shop's tables and the patrol's config, which the fixture fills before a
 * popup is opened. A test changes the config, the remote config or the save first, then shows the
 * popup and lets time run before it reads or taps anything.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "data/catalogue/loot/db_gacha_box.h"
#include "data/save/game_data.h"
#include "data/shop/shop_item.h"
#include "engine/core/services.h"
#include "foundation/popups/home_popups.h"
#include "home/features/game_features_utils.h"
#include "home/topup/top_up_popups.h"
#include "platform/data_folder.h"
#include "platform/remote_config.h"
#include "shop/how_to_get/item_how_to_get.h"
#include "support/data_test.h"
#include "support/ui_test.h"

namespace {

// A player of level 10 with the gold shop's first pack of 2000 gold for 160 rubies and a patrol that gains 1000 gold
// an hour: one ruby buys 12.5 gold.
class TopUpPopupsTest : public WithUi<DataTest> {
protected:
    TopUpPopupsTest() {
        AddRows<DBGachaBox>(R"({"boxId": "ShopGold1", "item": "Gold", "min": 2000, "max": 2000})");
        AddRows<DBShopItem>(
            R"({"name_code": "Gold1", "box": "ShopGold1", "data": {"price_unit": "ruby", "price": 160}})");
        SetConfig("max_patrol_level", "3");
        SetConfig("patrol_base_gold", "1000|2000|3000");
        CreatePlayer();
        // The level sets the limit of the advert: at twenty gold a level, level 10 gives 200.
        Save().level = 10;
    }

    static DBGameData& Save() { return *DBHelper::GetGameData(); }

    // The stream is a temporary that closes at the end of its statement, so the file is fully
    // written before the fetch starts. A named stream still open at that point could leave the
    // text in its buffer.
    void SetRemote(std::string_view json) {
        std::ofstream(Services::Get<DataFolder>().Resolve(RemoteConfig::kFileName)) << json;
        Services::Get<RemoteConfig>().FetchAndActivate();
    }
};

// The home under the popups, reduced to what they tell it.
struct CountingHome : HomePopupHost {
    int open = 0;
    // Holds one entry for each popup hidden, in order, so a test can check both how many closed
    // and what each one asked for.
    std::vector<bool> looksAgain;
    int OnShowPopup(Node&) override { return ++open; }
    int OnHidePopup(Node&, bool checkGameFeatureStatus) override {
        looksAgain.push_back(checkGameFeatureStatus);
        return --open;
    }
};

// At 12.5 gold a ruby, 5000 gold costs 5000 / 12.5 = 400. For 50 gold the rate gives 4 and for 1
// gold less than one ruby, so both are raised to the floor of 5.
TEST_F(TopUpPopupsTest, TheRubyPriceFollowsTheShopsRateWithAFloorOfFive) {
    EXPECT_EQ(PopupBuyGold::RubiesFor(5000), 400);
    EXPECT_EQ(PopupBuyGold::RubiesFor(50), 5);
    EXPECT_EQ(PopupBuyGold::RubiesFor(1), 5);
}

// With the same base gold at each patrol level there is no gain to reckon a price from.
// RubiesFor() then returns no value, which a caller has to handle before it shows or charges a
// price.
TEST_F(TopUpPopupsTest, AFlatPatrolOffersTheShopInsteadOfAPrice) {
    SetConfig("patrol_base_gold", "1000|1000|1000");
    EXPECT_EQ(PopupBuyGold::RubiesFor(5000), std::nullopt);
    PopupBuyGold::Show(5000, {});
    RunSeconds(0.5f);
    EXPECT_FALSE(IsShown("PopupBuyGold/BtnRuby"));
    EXPECT_TRUE(IsShown("PopupBuyGold/BtnShop"));
}

TEST_F(TopUpPopupsTest, TheAdvertPaysUpToTwentyGoldALevelAndRubiesPayBeyond) {
    SetRemote(R"({"popup_buy_gold_status": "1"})");
    PopupBuyGold::Show(200, {});
    RunSeconds(0.5f);
    EXPECT_TRUE(IsShown("PopupBuyGold/BtnAds"));
    EXPECT_FALSE(IsShown("PopupBuyGold/BtnRuby"));
    // Shown again without closing the first, so the buttons have to be chosen anew on each Show().
    // One gold over the limit of 200 swaps the advert for rubies, and 201 / 12.5 = 16.08 is shown
    // as 16.
    PopupBuyGold::Show(201, {});
    RunSeconds(0.5f);
    EXPECT_FALSE(IsShown("PopupBuyGold/BtnAds"));
    EXPECT_EQ(TextOf("PopupBuyGold/BtnRuby"), "16");
}

// The price is 400, so 399 is one ruby short and 400 is exactly enough and leaves 0. The popup
// stays open after the refusal, so the second attempt is a tap on the same popup.
TEST_F(TopUpPopupsTest, RubiesBuyTheGoldOnlyWhenThePlayerHasThem) {
    std::vector<BuyGoldResult> results;
    Save().ruby = 399;
    const int64_t gold = Save().gold;
    PopupBuyGold::Show(5000, [&](BuyGoldResult result) { results.push_back(result); });
    RunSeconds(0.5f);
    Tap("PopupBuyGold/BtnRuby");
    RunSeconds(0.5f);
    EXPECT_EQ(std::pair(Save().gold, Save().ruby), std::pair(gold, int64_t{399}));
    EXPECT_TRUE(IsShown("PopupBuyGold"));
    // Short of rubies, the ruby shop opens over it.
    Tap("PopupShopInstant/BtnClose");
    RunSeconds(0.5f);

    Save().ruby = 400;
    Tap("PopupBuyGold/BtnRuby");
    RunSeconds(1);
    EXPECT_EQ(std::pair(Save().gold, Save().ruby), std::pair(gold + 5000, int64_t{0}));
    // The chest popup may need more than one tap before it goes. The limit of three keeps a popup
    // that never closes from hanging the test.
    for (int tap = 0; tap < 3 && IsShown("PopupChestOpen2/BtnOk"); ++tap) {
        Tap("PopupChestOpen2/BtnOk");
        RunSeconds(1);
    }
    // A single entry shows that the refused attempt reported nothing to the caller and the
    // purchase reported once.
    EXPECT_EQ(results, std::vector{BuyGoldResult::Ruby});
    EXPECT_FALSE(IsShown("PopupBuyGold"));
}

TEST_F(TopUpPopupsTest, AShortageListsAtMostThreeUnlockedWaysInTheirOrder) {
    PopupNotEnoughResource::Show(30, RewardType::material, {}, "merge_material_weapon");
    RunSeconds(0.5f);
    EXPECT_FALSE(IsShown("PopupNotEnoughResource/ItemHowToGet"));
    EXPECT_TRUE(IsShown("PopupNotEnoughResource/BGEmpty"));
    EXPECT_EQ(TextOf("PopupNotEnoughResource/TxtAmount"), "30");
    PopupNotEnoughResource::getInstance().RemovePopup();

    // Unlocks each feature that can give gold, so that no way is left out of the list for being
    // locked.
    for (const GameFeature feature : GameFeaturesUtils::FindFeatureToGetReward(RewardType::gold))
        GameFeaturesUtils::SetUnlockFeature(feature);
    PopupNotEnoughResource::Show(500, RewardType::gold, {}, "");
    RunSeconds(0.5f);
    std::vector<GameFeature> shown;
    for (const Ref<ItemHowToGet>& row : PopupNotEnoughResource::getInstance().m_ListItems)
        shown.push_back(row->Feature());
    EXPECT_EQ(shown, (std::vector{GameFeature::DailyEvent, GameFeature::Shop, GameFeature::Patrol}));
    EXPECT_FALSE(IsShown("PopupNotEnoughResource/BGEmpty"));
}

// Closing one goes back to the action that ran short; the home must not open a popup of its own over it then.
TEST_F(TopUpPopupsTest, TheGoldAndShortagePopupsCountWithTheHomeAndCloseWithoutItLookingAgain) {
    // Static, so that the reference given to HomePopups stays valid after the test body has
    // returned.
    static CountingHome home;
    const Ref<Node> scene = Node::Create("Home");
    HomePopups::Attach(*scene, home);
    PopupBuyGold::Show(5000, {});
    RunSeconds(0.5f);
    EXPECT_EQ(home.open, 1);
    Tap("PopupBuyGold/BtnClose");
    RunSeconds(0.5f);
    PopupNotEnoughResource::Show(30, RewardType::gold, {}, "");
    RunSeconds(0.5f);
    Tap("PopupNotEnoughResource/BtnClose");
    RunSeconds(0.5f);
    EXPECT_EQ(home.open, 0);
    // One entry for each of the two popups, and both false: neither asked the home to check its
    // features on closing.
    EXPECT_EQ(home.looksAgain, (std::vector{false, false}));
    scene->Destroy();
}

}  // namespace
