/*
 * Checks two things about the monthly card popup: the patrol bonus text made from the configured
 * fraction, and the extra reward queued when a card is bought. The popup is shown again for each
 * fraction, so that the text is made from the value just set.
 */
#include "shop/monthly_card/popup_monthly_card.h"

#include "data/offers/purchase_reward.h"
#include "engine/ui/ui_label.h"
#include "support/data_test.h"
#include "support/ui_test.h"

namespace {

class MonthlyCardPopupTest : public WithUi<ShippedDataTest> {
protected:
    MonthlyCardPopupTest() { CreatePlayer(); }
};

TEST_F(MonthlyCardPopupTest, ThePatrolBonusShowsTheWholePercentOfItsFraction) {
    // In binary doubles 0.29 times 100 comes out just under 29, so simply cutting it off would
    // show 28. Rounding would not do either, since 0.055 is 5.5 percent and must show as 5.
    for (const auto& [fraction, shown] :
         {std::pair{"0.29", "Patrol income +29%"}, std::pair{"0.055", "Patrol income +5%"},
          std::pair{"0.1", "Patrol income +10%"}}) {
        SetConfig("monthly_card_bonus_patrol_earnings", fraction);
        PopupMonthlyCard& popup = PopupMonthlyCard::getInstance();
        popup.Show();
        EXPECT_EQ(popup.m_Cards[0].txtPatrol->Text(), shown) << fraction;
        popup.Hide();
    }
}

// The card is a store purchase like any other: its product's extra reward is queued once, with the card.
TEST_F(MonthlyCardPopupTest, BuyingACardQueuesItsProductsExtraRewardOnce) {
    AddRows<DbPurchaseReward>(R"({"iap_id": "monthly_card", "type": 0, "reward_list": "Gold:100"})");
    PopupMonthlyCard& popup = PopupMonthlyCard::getInstance();
    popup.Show();
    popup.OnClickBuyMonthlyCard();
    // The count is read right after the click handler, so the purchase has to finish within that
    // call. An answer of 1 rules out both a missing task and a doubled one.
    EXPECT_EQ(Sql("select count(*) from DBUpdateTask where name_code = 'task_update_purchase_reward'"), "1");
}

}  // namespace
