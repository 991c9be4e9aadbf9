/*
 * Checks how the growth fund popup brings in its rungs, by reading each rung's scale at set times.
 * On the first opening they start at scale 0 and grow one after another; on a later one they stand
 * at full size at once. The list is held by reference across Hide, so the test counts on the same
 * popup and rungs being used again.
 */
#include "shop/growth_fund/popup_growth_fund.h"

#include "data/offers/growth_fund.h"
#include "support/data_test.h"
#include "support/ui_test.h"

namespace {

class PopupGrowthFundTest : public WithUi<DataTest> {
protected:
    PopupGrowthFundTest() {
        // Each rung has just a free reward, and three rungs are enough to tell the first from the
        // last in the stagger.
        AddRows<DBGrowthFund>(R"([
            {"fundId":1,"level":1,"reward_free":[{"item_type":"gold","amount":100}]},
            {"fundId":2,"level":2,"reward_free":[{"item_type":"gold","amount":200}]},
            {"fundId":3,"level":3,"reward_free":[{"item_type":"gold","amount":300}]}])");
    }

    Shared<DBGameData> m_Game = CreatePlayer();
};

TEST_F(PopupGrowthFundTest, TheRungsGrowInOneAfterAnotherOnTheFirstOpening) {
    PopupGrowthFund::ShowPopupGrowth();
    const std::vector<Ref<GrowthFundRewardItem>>& rungs = PopupGrowthFund::getInstance().listItems;
    ASSERT_EQ(rungs.size(), 3u);
    // No frame has run yet, so the rungs must be at 0 from the opening itself and not from the
    // first step of the animation.
    for (const Ref<GrowthFundRewardItem>& rung : rungs) EXPECT_EQ(rung->GetNode().LocalScale().x, 0);
    RunSeconds(0.12f);
    EXPECT_EQ(rungs[0]->GetNode().LocalScale().x, 1) << "the first is in after a tenth of a second";
    EXPECT_LT(rungs[2]->GetNode().LocalScale().x, 1) << "the last starts a tenth later";
    // By now 0.32 seconds have passed: the last rung began at about 0.2 and needs a tenth, so all
    // are in. The scale must end at exactly 1, as EXPECT_EQ allows no rest.
    RunSeconds(0.2f);
    for (const Ref<GrowthFundRewardItem>& rung : rungs) EXPECT_EQ(rung->GetNode().LocalScale().x, 1);

    // A later opening refreshes the rungs in place.
    PopupGrowthFund::getInstance().Hide();
    PopupGrowthFund::ShowPopupGrowth();
    for (const Ref<GrowthFundRewardItem>& rung : rungs) EXPECT_EQ(rung->GetNode().LocalScale().x, 1);
}

}  // namespace
