#include "shop/monthly_card/popup_monthly_card.h"

#include "engine/ui/ui_label.h"
#include "support/data_test.h"
#include "support/ui_test.h"

namespace {

class MonthlyCardPopupTest : public WithUi<ShippedDataTest> {
protected:
    MonthlyCardPopupTest() { CreatePlayer(); }
};

TEST_F(MonthlyCardPopupTest, ThePatrolBonusShowsTheWholePercentOfItsFraction) {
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

}  // namespace
