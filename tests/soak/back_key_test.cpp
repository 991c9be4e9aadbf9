// The back key closes each popup that has a close button, as that button would, both over home and in a run.

#include "data/ad_rewards/db_ad_boost.h"
#include "data/catalogue/loot/db_treasure.h"
#include "data/enums/item_rarity.h"
#include "data/rewards/item_reward_data.h"
#include "rewards/chests/popup_chest_select_item.h"
#include "rewards/free/popup_big_ad_rewards_guide.h"
#include "rewards/free/popup_start_chest.h"
#include "run/drops/item_support.h"
#include "run/offers/popup_ad_boost.h"
#include "run/offers/popup_blessing.h"
#include "run/popups/popup_speed_up.h"
#include "run/popups/run_popups_fixture.h"
#include "shop/ad_rewards/popup_ad_rewards.h"
#include "shop/remove_ads/popup_inter_rewards.h"
#include "support/free_rewards_test.h"

namespace {

// One popup to try: the node name that IsShown looks up, and the action that puts it on screen.
// The name is a view and owns no text, so give it a string literal or something else that outlives
// the loop.
struct Case {
    std::string_view popup;
    std::function<void()> open;
};

// Opens each popup, waits for it to settle, presses the back key once and checks that it went.
template <class Fixture>
void ExpectBackKeyCloses(Fixture& test, const std::vector<Case>& cases) {
    for (const Case& item : cases) {
        SCOPED_TRACE(item.popup);
        item.open();
        // The half second lets the opening run its course before the key. If the popup is not up
        // by then, the fatal assertion leaves this helper, so the cases after it are not tried,
        // though the calling test carries on. A popup that stays open after the key is a plain
        // failure, and the loop moves on with it still there.
        test.RunSeconds(0.5f);
        ASSERT_TRUE(Fixture::IsShown(item.popup));
        test.PressKey(Key::Escape);
        test.RunSeconds(0.5f);
        EXPECT_FALSE(Fixture::IsShown(item.popup));
    }
}

// Makes these three public, because ExpectBackKeyCloses is a free function and calls them from
// outside the class.
class HomeBackKeyTest : public FreeRewardsTest<ShippedDataTest> {
public:
    using FreeRewardsTest::IsShown;
    using FreeRewardsTest::PressKey;
    using FreeRewardsTest::RunSeconds;
};

TEST_F(HomeBackKeyTest, TheBackKeyClosesTheChestAndAdvertPopups) {
    ItemRewardData chest(RewardType::equipment, 1);
    chest.rarity = static_cast<int>(ItemRarity::Epic);
    // The table's lambda holds this chest by reference, which is sound because every case is
    // opened before the test body returns.
    chest.random_item = chest.select_item = true;
    ExpectBackKeyCloses(
        *this, {
                   {"PopupChestSelectItem",
                    [&] { PopupChestSelectItem::getInstance().Show(ChestSelectItemType::Equipment, chest, true); }},
                   {"PopupInterRewards", [] { PopupInterRewards::getInstance().ShowReward("game_lose", {}); }},
                   {"PopupStartChest", [] { PopupStartChest::getInstance().Show(); }},
                   {"PopupAdRewards", [] { PopupAdRewards::getInstance().Show(); }},
                   {"PopupBigAdRewardsGuide", [] { PopupBigAdRewardsGuide::getInstance().Show(); }},
               });
}

// Opens up the same three members as the home fixture does, here over the fixture for popups of a
// run.
class RunBackKeyTest : public RunPopupsTest {
public:
    using RunPopupsTest::IsShown;
    using RunPopupsTest::PressKey;
    using RunPopupsTest::RunSeconds;
};

TEST_F(RunBackKeyTest, TheBackKeyClosesTheRunsOffers) {
    // The row must be there before the PopupAdBoost case opens, since that case takes the front of
    // this list when it is called, not when the table is built.
    AddRows<DBAdBoost>(
        R"([{"id": 1, "name_code": "AdBoostAttack", "stat": "atk", "weight": 1, "e_worlds": [20, 30]}])");
    SetConfig("cf_blessing_Magnet", R"({"is_percent": 1, "price_ruby": 100, "stats": [0.25, 0.5, 1, 1.5]})");
    ExpectBackKeyCloses(
        *this,
        {
            {"PopupHiddenTreasure",
             [] {
                 // This popup is reached through the chest itself: the treasure is set first, then
                 // the hero's touch is made by a direct call, with no walking or collision needed.
                 ItemHiddenChest& chest = Node::Create("HiddenChest").Add<ItemHiddenChest>();
                 chest.m_Treasure = ShareCopy(DBTreasure{.item = "Gold", .weight = 1, .worlds = {0, 100, 300}});
                 chest.OnHeroTrigger(*Manager().m_Hero);
             }},
            {"PopupAdBoost", [] { PopupAdBoost::getInstance().Show(2, DBHelper::GetList<DBAdBoost>().front(), {}); }},
            {"PopupBlessing", [] { PopupBlessing::getInstance().Show(BlessingType::Magnet); }},
            {"PopupBuySpeedUp", [] { PopupBuySpeedUp::getInstance().Show("3", {}); }},
        });
    // Read once, after the last case, so it tells that the pause is off at the end but not which
    // offer left it on.
    EXPECT_FALSE(InGameManager::IS_PAUSE) << "the run goes on once its offers are closed";
}

}  // namespace
