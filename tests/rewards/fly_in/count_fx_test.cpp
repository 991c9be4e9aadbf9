/*
 * Checks the volleys of small icons that fly from a reward card to the counter of its currency.
 * SplitAmount decides how many icons fly and what they carry; StartCountFX spawns them from a pool
 * towards the node registered with SetTargetTransform, and falls back on the inventory node when
 * there is no visible counter. ShowFXCountRewards starts this for the cards under a parent. The
 * manager is a singleton, so a test that needs a counter registers its own before the flight.
 */
#include <functional>

#include <gmock/gmock.h>

#include "engine/scene/pool.h"
#include "engine/ui/ui_rect.h"
#include "foundation/constants.h"
#include "rewards/fly_in/count_fx_manager.h"
#include "rewards/icons/item_reward.h"
#include "support/data_test.h"

namespace {

using CountType = CountFXManager::CountType;

// A plain TEST, since SplitAmount is static and needs no scene or tables.
TEST(CountFX, AnAmountIsSplitAmongAtMostThirtyIcons) {
    struct Case {
        int amount;
        CountFXManager::Volley volley;
    };
    // A volley is count, each, last: the last icon takes the remainder, so 25 is 9 x 2 + 7 and 499
    // is 9 x 49 + 58. At 500 the count steps from 10 to 20 icons, and 0 or a negative amount sends
    // none.
    for (const Case c : {Case{7, {7, 1, 1}}, Case{25, {10, 2, 7}}, Case{499, {10, 49, 58}}, Case{500, {20, 25, 25}},
                         Case{2000, {30, 66, 86}}, Case{0, {0, 0, 0}}, Case{-5, {0, 0, 0}}}) {
        const CountFXManager::Volley got = CountFXManager::SplitAmount(c.amount);
        EXPECT_EQ(got.count, c.volley.count) << c.amount;
        EXPECT_EQ(got.each, c.volley.each) << c.amount;
        EXPECT_EQ(got.last, c.volley.last) << c.amount;
    }
}

class CountFXTest : public ShippedDataTest {};

TEST_F(CountFXTest, IconsFlyToTheirCounterWhileTheGameIsPausedAndCarryTheWholeAmount) {
    CountFXManager& manager = CountFXManager::getInstance();
    RunFrames(1);
    Node& counter = manager.panelHolder->AddChild("GoldCounter");
    UiRect::Of(counter).SetSize({40, 40});
    Node& card = manager.panelHolder->AddChild("Card");
    UiRect::Of(card).SetSize({100, 100});
    manager.SetTargetTransform(counter, CountType::Gold);

    // With the scale at 0 scaled time stands still, so the icons arrive only if their flight runs
    // on unscaled time.
    Time::SetScale(0);
    manager.StartCountFX(card, CountType::Gold, 25);
    float carried = 0;
    int arrived = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            // The predicate runs repeatedly, so icons that spawn later are hooked too; one that
            // already has a handler is skipped and counts once.
            for (const Ref<CoinMoveFX>& icon : manager.panelHolder->GetAllInChildren<CoinMoveFX>()) {
                if (icon->m_OnMoveFinish) continue;
                // The value is copied here because the loop's reference is gone by the time the
                // icon lands.
                icon->m_OnMoveFinish = [&, value = icon->m_Value](float) {
                    carried += value;
                    ++arrived;
                };
            }
            return arrived == 10;
        },
        3));
    // 9 icons of 2 and a last one of 7; whole numbers this small are exact in a float, so plain
    // equality holds.
    EXPECT_EQ(carried, 25);
    RunSeconds(1.2f);
    EXPECT_EQ(Pool::SpawnedCount(*manager.m_PrefGold.Source()), 0);
    Time::SetScale(1);
}

TEST_F(CountFXTest, ACardWithoutACounterFliesToTheInventory) {
    CountFXManager& manager = CountFXManager::getInstance();
    RunFrames(1);
    Node& card = manager.panelHolder->AddChild("Card");
    UiRect::Of(card).SetSize({100, 100});
    // None has no counter registered, so the inventory node is switched on at once and is off
    // again within 2.2 seconds.
    manager.StartCountFX(card, CountType::None, 1);
    EXPECT_TRUE(manager.m_InventoryTransform->IsActive());
    RunSeconds(2.2f);
    EXPECT_FALSE(manager.m_InventoryTransform->IsActive());
}

// A result screen hands over the grid its cards stand in: each card flies, and the debug log names the cards, where
// each starts and the volleys.
TEST_F(CountFXTest, EveryCardUnderAParentFliesAndTheDebugLogFollowsIt) {
    Constants::Get().TEST_MODE = Constants::Get().SHOW_LOG = true;
    CountFXManager& manager = CountFXManager::getInstance();
    RunFrames(1);
    Node& counter = manager.panelHolder->AddChild("GoldCounter");
    UiRect::Of(counter).SetSize({40, 40});
    manager.SetTargetTransform(counter, CountType::Gold);
    Node& grid = manager.panelHolder->AddChild("Grid");
    ItemReward& card = Prefab<ItemReward>::Load(ItemReward::kTemplate).Instantiate({.parent = &grid});
    card.data = ItemRewardData(RewardType::gold, 25);
    // A parent without cards returns false, which tells the caller that nothing flies.
    EXPECT_FALSE(CountFXManager::ShowFXCountRewards(manager.panelHolder->AddChild("Empty")));

    EXPECT_TRUE(CountFXManager::ShowFXCountRewards(grid));
    ASSERT_TRUE(RunUntil([&] { return Pool::SpawnedCount(*manager.m_PrefGold.Source()) > 0; }, 1));
    using testing::Contains;
    using testing::HasSubstr;
    EXPECT_THAT(LogLines(), testing::AllOf(Contains(HasSubstr("ListReward items 1")), Contains(HasSubstr("PosStart:")),
                                           Contains(HasSubstr("DoCountFX Gold"))));
    RunSeconds(2);
}

// A counter that the player cannot see is no target: the top bar folded flat over a run, a counter switched off, one
// beyond the screen's edge. The card flies to the inventory instead, and no icon flies.
TEST_F(CountFXTest, ACounterThatDoesNotShowSendsTheCardToTheInventory) {
    const struct {
        const char* what;
        std::function<void(Node&)> hide;
    } cases[] = {
        {"folded", [](Node& counter) { counter.SetLocalScale({1, 0}); }},
        {"switched off", [](Node& counter) { counter.SetActive(false); }},
        {"off screen", [](Node& counter) { counter.SetPosition({0, 100000}); }},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        CountFXManager& manager = CountFXManager::getInstance();
        RunFrames(1);
        Node& counter = manager.panelHolder->AddChild("GoldCounter");
        UiRect::Of(counter).SetSize({40, 40});
        Node& card = manager.panelHolder->AddChild("Card");
        UiRect::Of(card).SetSize({100, 100});
        manager.SetTargetTransform(counter, CountType::Gold);
        // Hidden after it was registered, so visibility has to be judged when the flight starts,
        // not when the target is set.
        test.hide(counter);

        manager.StartCountFX(card, CountType::Gold, 25);
        EXPECT_TRUE(manager.m_InventoryTransform->IsActive());
        RunSeconds(0.5f);
        EXPECT_EQ(Pool::SpawnedCount(*manager.m_PrefGold.Source()), 0);
        // Together with the half second above this outlasts the inventory's stay, so the next case
        // starts with that node off.
        RunSeconds(2);
        counter.Destroy();
        card.Destroy();
    }
}

}  // namespace
