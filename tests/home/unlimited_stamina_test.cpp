#include <gtest/gtest.h>

#include "data/save/db_game_data.h"
#include "data/save/game_data.h"
#include "engine/ui/ui_label.h"
#include "home/topup/popup_buy_unlimited_stamina.h"
#include "support/data_test.h"
#include "support/ui_test.h"

namespace {

class UnlimitedStaminaTest : public WithUi<ShippedDataTest> {};

// The shop's own row sells it: the offer shows its price, and buying it makes the save's stamina unlimited.
TEST_F(UnlimitedStaminaTest, TheShopRowSellsStaminaWithoutEnd) {
    CreatePlayer();
    PopupBuyUnlimitedStamina::getInstance().Show("ruby");
    RunSeconds(0.5f);
    EXPECT_EQ(PopupBuyUnlimitedStamina::getInstance().txtPrice->Text(), "$9.99");
    Tap("PopupBuyUnlimitedStamina/BtnBuy");
    RunSeconds(0.5f);
    EXPECT_EQ(DBHelper::GetGameData()->stamina->type, DBStamina::kUnlimited);
    EXPECT_FALSE(PopupBuyUnlimitedStamina::getInstance().IsShowing());
}

}  // namespace
